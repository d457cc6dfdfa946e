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

void MakeFolder(const fs::path& dir) {
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) throw Failure("cannot create", dir.string(), error.message());
  if (!fs::is_directory(dir, error)) throw Failure("cannot write pictures into", dir.string(), "not a directory");
}

}  // namespace

void WritePngPages(std::string_view screen, const std::string& dir, ByteSink& report) {
  fs::path folder(dir);
  MakeFolder(folder);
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
