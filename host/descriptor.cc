#include "host/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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

}  // namespace kav
