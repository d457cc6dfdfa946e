#include "png_pages.h"

#include <filesystem>
#include <system_error>

#include "host/failure.h"
#include "host/replacement_file.h"
#include "page_ansi.h"
#include "page_reader.h"
#include "png_renderer.h"

namespace kav::krview {

namespace fs = std::filesystem;

namespace {

// The folder must be there: a missing one is refused, as --html refuses
// a missing folder for its page, so a mistyped path is seen, not made.
void CheckFolder(const fs::path& dir) {
  std::error_code error;
  fs::file_status status = fs::status(dir, error);
  if (error) throw Failure("cannot write pictures into", dir.string(), error.message());
  if (!fs::is_directory(status)) throw Failure("cannot write pictures into", dir.string(), "not a directory");
}

}  // namespace

void WritePngPages(std::string_view screen, const std::string& dir, ByteSink& report) {
  fs::path folder(dir);
  CheckFolder(folder);
  PageReader pages(screen);
  Page page;
  for (int number = 1; pages.Next(page); ++number) {
    std::string target = (folder / ("page-" + std::to_string(number) + ".png")).string();
    ReplacementFile picture(target);
    picture.out().Write(RenderPng(PageToAnsi(page)));
    picture.Commit();
    report.Write(target + "\n");
  }
}

}  // namespace kav::krview
