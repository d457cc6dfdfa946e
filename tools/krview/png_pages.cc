/*
 * Takes each page through ANSI bytes to a PNG and commits it before reading the next, so pictures
 * already written stay when a later one fails.
 */
#include "png_pages.h"

#include "folder_files.h"
#include "host/path_join.h"
#include "host/replacement_file.h"
#include "page_ansi.h"
#include "page_reader.h"
#include "png_renderer.h"

namespace kav::krview {

void WritePngPages(std::string_view screen, const std::string& dir, ByteSink& report) {
  RequireFolder("cannot write pictures into", dir);
  PageReader pages(screen);
  Page page;
  for (int number = 1; pages.Next(page); ++number) {
    std::string target = JoinHostPath(dir, "page-" + std::to_string(number) + ".png");
    ReplacementFile picture(target);
    picture.out().Write(RenderPng(PageToAnsi(page)));
    picture.Commit();
    // Reported after the commit, when the picture is in place.
    report.Write(target + "\n");
  }
}

}  // namespace kav::krview
