// A text file read in large blocks: one read(2) per block, never one per
// byte. Peek and Get are inline so byte-wise parsers stay cheap; the span
// calls let a scanner work on the buffered bytes directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kav {

class TextInput {
 public:
  static constexpr size_t kBlockSize = 256 * 1024;
  static constexpr int kEnd = -1;

  // What opening does with a missing file.
  enum class Open {
    kExisting,  // a missing file is a failure; nothing is created
    kCreate,    // a missing file is created empty first
  };

  // Opens the host path for reading. Throws Failure when it cannot be
  // opened.
  TextInput(const std::string& path, Open open);

  // Reads `bytes` as the whole content of a file; `name` stands for its
  // path in failures. Nothing is opened. For the fuzz targets and tests.
  struct InMemory {};
  TextInput(InMemory, std::string_view bytes, std::string name);
  ~TextInput();
  TextInput(const TextInput&) = delete;
  TextInput& operator=(const TextInput&) = delete;

  int Peek() {
    if (cur_ == end_ && !Refill()) return kEnd;
    return *cur_;
  }
  int Get() {
    if (cur_ == end_ && !Refill()) return kEnd;
    return *cur_++;
  }

  // The bytes buffered and not yet consumed; refills when none are left.
  // An empty span means the end of the file.
  const unsigned char* Begin() {
    if (cur_ == end_) Refill();
    return cur_;
  }
  const unsigned char* End() const { return end_; }
  void Advance(size_t n) { cur_ += n; }

  // Starts again from the first byte, on the file opened. Throws Failure
  // when it cannot.
  void Rewind();

  // How many bytes of the file have been consumed (Get, Advance) so far.
  uint64_t Offset() const { return buffer_offset_ + static_cast<uint64_t>(cur_ - buffer_); }

  const std::string& path() const { return path_; }

 private:
  bool Refill();

  std::string path_;
  int fd_ = -1;  // -1 when reading from memory
  unsigned char* buffer_;
  const unsigned char* cur_;
  const unsigned char* end_;
  uint64_t buffer_offset_ = 0;  // the file offset of buffer_[0]
  bool sequential_ = false;     // the kernel was told the file is read through
};

}  // namespace kav
