/*
 * Wraps open, read and write so that a call interrupted by a signal is made again; the write also
 * carries on after a partial write and can wait for room until a deadline on MonotonicMs's clock.
 */
#include "host/descriptor.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "host/clock.h"

namespace kav {

int OpenDescriptor(const std::string& path, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

ssize_t ReadDescriptor(int fd, void* out, size_t length) {
  ssize_t n;
  do {
    n = ::read(fd, out, length);
  } while (n < 0 && errno == EINTR);
  return n;
}

int WriteAll(int fd, std::string_view bytes, long long deadline_ms) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // A return of 0 does not set errno, so n is tested first.
    const bool full = n == 0 || errno == EAGAIN || errno == EWOULDBLOCK;
    if (deadline_ms == kNoDeadline || !full) return n == 0 ? EIO : errno;
    // Worked out afresh each round, so repeated waits share one deadline; poll's result is not
    // needed, as the next write shows whether there is room.
    const long long left = deadline_ms - MonotonicMs();
    if (left <= 0) return ETIMEDOUT;
    struct pollfd room {fd, POLLOUT, 0};
    ::poll(&room, 1, static_cast<int>(left));
  }
  return 0;
}

}  // namespace kav
