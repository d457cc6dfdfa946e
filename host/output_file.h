// A buffered output file: created, or emptied if it exists; a symbolic link
// or anything but a regular file at its name is refused. Bytes go out in
// large writes. Close() reports a failed write; the destructor flushes what
// is left without throwing, so a screen keeps what was written before a
// failure elsewhere.
#pragma once

#include <string>
#include <string_view>

namespace kav {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(std::string_view bytes) = 0;
};

class OutputFile final : public ByteSink {
 public:
  static constexpr size_t kBufferSize = 64 * 1024;

  // Throws Failure when the host path cannot be created.
  explicit OutputFile(const std::string& path);
  ~OutputFile() override;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(std::string_view bytes) override;
  void Flush();
  void Sync();   // flush, then fsync
  void Close();  // flush and close; throws on failure

  const std::string& path() const { return path_; }

 private:
  void WriteOut(const char* data, size_t length);

  std::string path_;
  int fd_ = -1;
  std::string buffer_;
};

}  // namespace kav
