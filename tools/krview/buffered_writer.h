// Buffered output to a file descriptor. A failed write is reported as a
// KrviewError naming the target, never dropped.
#pragma once

#include <string>
#include <string_view>

namespace krview {

class BufferedWriter {
 public:
  // what names the target in error messages ("standard output", a path).
  BufferedWriter(int fd, std::string what);
  // Writes what is left but cannot report a failure: call flush() first.
  ~BufferedWriter();
  BufferedWriter(const BufferedWriter&) = delete;
  BufferedWriter& operator=(const BufferedWriter&) = delete;

  void write(std::string_view bytes);
  void flush();

 private:
  static constexpr std::size_t kBufferBytes = 64u << 10;

  void writeOut(std::string_view bytes);

  int fd_;
  std::string what_;
  std::string buffer_;
};

}  // namespace krview
