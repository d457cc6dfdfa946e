#include "png_pages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "krview_error.h"
#include "page_ansi.h"
#include "page_reader.h"
#include "png_renderer.h"

namespace krview {

namespace fs = std::filesystem;

namespace {

void makeFolder(const fs::path& dir) {
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) throw KrviewError("cannot create " + dir.string() + ": " + error.message());
  if (!fs::is_directory(dir, error)) throw KrviewError(dir.string() + " is not a directory");
}

// The mode a new file gets under the process's umask.
mode_t newFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void writeFileAtomically(const fs::path& target, std::string_view bytes, mode_t mode) {
  std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) throw KrviewError("cannot create a file in " + target.parent_path().string() + ": " + std::strerror(errno));
  try {
    if (::fchmod(fd, mode) != 0) throw KrviewError("cannot set the mode of " + temporary + ": " + std::strerror(errno));
    {
      BufferedWriter out(fd, temporary);
      out.write(bytes);
      out.flush();
    }
    if (::close(fd) != 0) {
      fd = -1;
      throw KrviewError("cannot write " + temporary + ": " + std::strerror(errno));
    }
    fd = -1;
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
      throw KrviewError("cannot write " + target.string() + ": " + std::strerror(errno));
    }
  } catch (...) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
}

}  // namespace

void writePngPages(std::string_view screen, const std::string& dir, BufferedWriter& report) {
  fs::path folder(dir);
  makeFolder(folder);
  mode_t mode = newFileMode();
  PageReader pages(screen);
  Page page;
  for (int number = 1; pages.next(page); ++number) {
    fs::path target = folder / ("page-" + std::to_string(number) + ".png");
    writeFileAtomically(target, renderPng(pageToAnsi(page)), mode);
    report.write(target.string() + "\n");
  }
  report.flush();
}

}  // namespace krview
