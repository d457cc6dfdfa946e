// The one buffered writer: bytes go out in large writes to a file it
// creates (or empties, if it exists) or to a descriptor that is already
// open, such as standard output. Close() reports a failed write; the
// destructor flushes what is left without throwing, so a screen keeps what
// was written before a failure elsewhere.
#pragma once

#include <memory>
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

  // What a failed write does: a failure naming the file; nothing (the
  // console: a closed pipe must not turn a good run into a failure); or
  // OutputLost (host/standard_streams.h), for a program's own output that
  // its shell reports as lost.
  enum class WriteErrors { kReport, kIgnore, kLost };
  // How a path is opened: created or emptied, or only created anew (never
  // an existing name). Either way a symlink at the name is never followed
  // and anything but a regular file there is refused.
  enum class Creation { kReplace, kNewOnly };

  // Throws Failure when the host path cannot be created.
  explicit OutputFile(const std::string& path, Creation creation = Creation::kReplace);
  // Writes to `fd`, which stays open afterwards; `name` ("standard output")
  // stands for it in failure messages.
  OutputFile(int fd, std::string name, WriteErrors errors);
  ~OutputFile() override;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(std::string_view bytes) override;
  void Flush();
  void Sync();   // flush, then fsync
  void Close();  // flush and close; throws on failure

  const std::string& path() const { return path_; }
  // With WriteErrors::kIgnore: the errno of the first write that failed, 0
  // while none has.
  int lost_error() const { return lost_error_; }

 private:
  void WriteOut(const char* data, size_t length);

  std::string path_;
  int fd_ = -1;
  bool owned_ = true;
  WriteErrors errors_ = WriteErrors::kReport;
  int lost_error_ = 0;
  std::unique_ptr<char[]> buffer_;  // kBufferSize bytes, of which used_ hold bytes to write
  size_t used_ = 0;
};

}  // namespace kav
