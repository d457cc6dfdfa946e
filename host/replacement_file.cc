#include "host/replacement_file.h"

#include <unistd.h>

#include <cerrno>

#include "host/failure.h"

namespace kav {

ReplacementFile::ReplacementFile(const std::string& target) : temporary_(target, 0666) {
  buffer_.reserve(kBufferSize);
}

void ReplacementFile::Write(std::string_view bytes) {
  if (committed_) throw Failure("cannot write", target(), "file is closed");
  if (buffer_.size() + bytes.size() > kBufferSize) Flush();
  if (bytes.size() >= kBufferSize) WriteOut(bytes.data(), bytes.size());
  else buffer_.append(bytes);
}

void ReplacementFile::Flush() {
  WriteOut(buffer_.data(), buffer_.size());
  buffer_.clear();
}

void ReplacementFile::WriteOut(const char* data, size_t left) {
  while (left > 0) {
    const ssize_t n = ::write(temporary_.fd(), data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw SystemFailure("cannot write", target(), errno);
    data += n;
    left -= static_cast<size_t>(n);
  }
}

void ReplacementFile::Commit() {
  if (committed_) return;
  Flush();
  temporary_.Commit(/*sync=*/false);
  committed_ = true;
}

}  // namespace kav
