/*
 * Creates each file of the board in a single call, from text lines, raw bytes or just a size.
 */
#include "tools/mkboard/board_files.h"

#include "host/failure.h"
#include "host/file_ops.h"
#include "host/output_file.h"

namespace kav::mkboard {

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  OutputFile file(path);
  for (const std::string& line : lines) {
    file.Write(line);
    file.Write("\r\n");
  }
  file.Close();
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  OutputFile file(path);
  file.Write(bytes);
  file.Close();
}

void WriteSizedFile(const std::string& path, int64_t size) {
  // Must precede the cast below, which would turn -1 into 18446744073709551615.
  if (size < 0) throw Failure("cannot create", path, "negative size");
  // Emptying the file first makes its whole new length read as zeros.
  WriteWholeFile(path, "");
  SetFileSize(path, static_cast<uint64_t>(size));
}

}  // namespace kav::mkboard
