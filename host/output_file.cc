#include "host/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/descriptor.h"
#include "host/failure.h"
#include "host/file_status.h"
#include "host/name_notices.h"
#include "host/standard_streams.h"

namespace kav {

OutputFile::OutputFile(const std::string& path, Creation creation) : path_(path) {
  // Never through a symbolic link at the name, and never blocked by a FIFO
  // there: what is opened must be a regular file.
  int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  flags |= creation == Creation::kNewOnly ? O_EXCL : O_TRUNC;
  fd_ = OpenDescriptor(path, flags, 0666);
  if (fd_ < 0) throw SystemFailure("cannot create", path, errno);
  const FileStatus st = StatusOfDescriptor(fd_);
  if (!st.regular()) {
    ::close(fd_);
    fd_ = -1;
    if (st.failed()) throw SystemFailure("cannot create", path, st.error);
    throw Failure("cannot create", path, "not a regular file");
  }
  NoteNameCreated(path);
}

OutputFile::OutputFile(int fd, std::string name, WriteErrors errors)
    : path_(std::move(name)), fd_(fd), owned_(false), errors_(errors) {}

OutputFile::~OutputFile() {
  if (fd_ < 0) return;
  try {
    Flush();
  } catch (const Failure&) {
    // Already on a way out; what could not be written is lost either way.
  }
  if (owned_) ::close(fd_);
}

void OutputFile::Write(std::string_view bytes) {
  if (fd_ < 0) throw Failure("cannot write", path_, "file is closed");
  if (bytes.size() > kBufferSize - used_) {
    Flush();
    if (bytes.size() >= kBufferSize) {
      WriteOut(bytes.data(), bytes.size());
      return;
    }
  }
  // Made on the first write, so a file written in large blocks only never
  // has one.
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
  std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void OutputFile::Flush() {
  if (used_ == 0) return;
  // Emptied first, so a failed write is not written a second time by the
  // destructor's flush.
  const size_t length = used_;
  used_ = 0;
  WriteOut(buffer_.get(), length);
}

void OutputFile::WriteOut(const char* data, size_t length) {
  const int error = WriteAll(fd_, std::string_view(data, length));
  if (error == 0) return;
  if (errors_ == WriteErrors::kIgnore) {
    if (lost_error_ == 0) lost_error_ = error;
    return;
  }
  if (errors_ == WriteErrors::kLost) throw OutputLost(error);
  throw SystemFailure(owned_ ? "cannot write" : "cannot write to", path_, error);
}

void OutputFile::Sync() {
  Flush();
  if (::fsync(fd_) != 0) throw SystemFailure("cannot flush", path_, errno);
}

void OutputFile::Close() {
  if (fd_ < 0) return;
  Flush();
  int fd = fd_;
  fd_ = -1;
  if (owned_ && ::close(fd) != 0) throw SystemFailure("cannot write", path_, errno);
}

}  // namespace kav
