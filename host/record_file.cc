/*
 * Positioned reads and writes on one descriptor, opened by the constructor and closed by the
 * destructor. pread and pwrite leave the file position alone, so calls at different offsets need
 * no order among themselves. Both loops retry interrupted calls and carry on after short ones, and
 * a failed call throws with the path.
 */
#include "host/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/failure.h"
#include "host/file_status.h"
#include "host/input_open.h"

namespace kav {

RecordFile::RecordFile(const std::string& path, Mode mode) : path_(path) {
  const bool create = mode != Mode::kReadExisting;
  fd_ = OpenInputFile(path, mode == Mode::kReadWrite ? O_RDWR | O_NOFOLLOW : O_RDONLY, create);
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

size_t RecordFile::ReadAt(uint64_t offset, unsigned char* out, size_t length) const {
  const size_t got = ReadUpTo(offset, out, length);
  // For a 10-byte file, offset 8 and length 4, got is 2, so out[2] and out[3] become 0.
  std::memset(out + got, 0, length - got);
  return got;
}

size_t RecordFile::ReadUpTo(uint64_t offset, unsigned char* out, size_t length) const {
  size_t got = 0;
  while (got < length) {
    ssize_t n = ::pread(fd_, out + got, length - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw SystemFailure("cannot read", path_, errno);
    // Zero with bytes still wanted means the end of the file, not an error.
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return got;
}

void RecordFile::WriteAt(uint64_t offset, const unsigned char* data, size_t length) {
  size_t done = 0;
  while (done < length) {
    ssize_t n = ::pwrite(fd_, data + done, length - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw SystemFailure("cannot write", path_, errno);
    done += static_cast<size_t>(n);
  }
}

uint64_t RecordFile::Size() const {
  const FileStatus st = StatusOfDescriptor(fd_);
  if (st.failed()) throw SystemFailure("cannot examine", path_, st.error);
  return st.size;
}

void RecordFile::Sync() {
  if (::fsync(fd_) != 0) throw SystemFailure("cannot flush", path_, errno);
}

}  // namespace kav
