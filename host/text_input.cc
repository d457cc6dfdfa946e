#include "host/text_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "host/failure.h"

namespace kav {

TextInput::TextInput(const std::string& path, Open open)
    : path_(path), buffer_(new unsigned char[kBlockSize]), cur_(buffer_), end_(buffer_) {
  int flags = O_RDONLY | O_CLOEXEC | (open == Open::kCreate ? O_CREAT : 0);
  do {
    fd_ = ::open(path.c_str(), flags, 0666);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) {
    delete[] buffer_;
    throw SystemFailure("cannot open", path, errno);
  }
  struct stat st;
  if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd_);
    delete[] buffer_;
    throw SystemFailure("cannot open", path, EISDIR);
  }
#ifdef POSIX_FADV_SEQUENTIAL
  ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
}

TextInput::TextInput(InMemory, std::string_view bytes, std::string name)
    : path_(std::move(name)),
      buffer_(new unsigned char[std::max<size_t>(bytes.size(), 1)]),
      cur_(buffer_),
      end_(buffer_ + bytes.size()) {
  if (!bytes.empty()) std::memcpy(buffer_, bytes.data(), bytes.size());
}

TextInput::~TextInput() {
  if (fd_ >= 0) ::close(fd_);
  delete[] buffer_;
}

bool TextInput::Refill() {
  if (fd_ < 0) return false;  // in memory: everything was buffered at once
  for (;;) {
    ssize_t n = ::read(fd_, buffer_, kBlockSize);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw SystemFailure("cannot read", path_, errno);
    buffer_offset_ += static_cast<uint64_t>(end_ - buffer_);
    cur_ = buffer_;
    end_ = buffer_ + n;
    return n > 0;
  }
}

}  // namespace kav
