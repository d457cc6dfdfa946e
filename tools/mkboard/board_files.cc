#include "tools/mkboard/board_files.h"

#include <system_error>

#include "host/failure.h"
#include "host/output_file.h"

namespace kav::mkboard {

void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  OutputFile file(path.string());
  for (const std::string& line : lines) {
    file.Write(line);
    file.Write("\r\n");
  }
  file.Close();
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  OutputFile file(path.string());
  file.Write(bytes);
  file.Close();
}

void WriteSizedFile(const std::filesystem::path& path, int64_t size) {
  if (size < 0) throw Failure("cannot create", path.string(), "negative size");
  WriteWholeFile(path, "");
  std::error_code error;
  std::filesystem::resize_file(path, static_cast<uintmax_t>(size), error);
  if (error) throw Failure("cannot size", path.string(), error.message());
}

void MakeDirectories(const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) throw Failure("cannot create directory", dir.string(), error.message());
}

}  // namespace kav::mkboard
