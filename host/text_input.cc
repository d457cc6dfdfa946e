#include "host/text_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "host/descriptor.h"
#include "host/failure.h"
#include "host/input_open.h"

namespace kav {

TextInput::TextInput(const std::string& path, Open open)
    : path_(path), buffer_(new unsigned char[kBlockSize]), cur_(buffer_), end_(buffer_) {
  try {
    fd_ = OpenInputFile(path, O_RDONLY, open == Open::kCreate);
  } catch (...) {
    delete[] buffer_;
    throw;
  }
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
  // A file that filled its first block is read on and on: the kernel is told
  // so then, for a wider read-ahead. Most lists fit in one block and are
  // spared the call.
  if (!sequential_ && end_ - buffer_ == static_cast<ptrdiff_t>(kBlockSize)) {
    sequential_ = true;
#ifdef POSIX_FADV_SEQUENTIAL
    ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
  }
  const ssize_t n = ReadDescriptor(fd_, buffer_, kBlockSize);
  if (n < 0) throw SystemFailure("cannot read", path_, errno);
  buffer_offset_ += static_cast<uint64_t>(end_ - buffer_);
  cur_ = buffer_;
  end_ = buffer_ + n;
  return n > 0;
}

void TextInput::Rewind() {
  buffer_offset_ = 0;
  if (fd_ < 0) {
    cur_ = buffer_;
    return;
  }
  if (::lseek(fd_, 0, SEEK_SET) != 0) throw SystemFailure("cannot read", path_, errno);
  cur_ = end_ = buffer_;
}

}  // namespace kav
