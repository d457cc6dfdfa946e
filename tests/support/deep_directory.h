// A directory whose path is exactly `length` bytes long, made of nested
// directories under `base`: with a length just below the system's limit on
// paths, the directory itself opens and lists, while any name in it passes
// the limit and cannot be examined (ENAMETOOLONG), whoever runs the test.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace kav::test {

inline std::string MakeDeepDirectory(const std::string& base, size_t length) {
  std::string path = base;
  while (path.size() < length) {
    const size_t left = length - path.size() - 1;  // after the slash
    // Never leave a tail too short to be a component of its own.
    const size_t part = left > 250 ? (left - 250 < 2 ? 200 : 250) : left;
    path += "/" + std::string(part, 'd');
    if (::mkdir(path.c_str(), 0755) != 0) throw std::runtime_error("cannot make " + path);
  }
  return path;
}

// Creates `name` holding `bytes` in `dir`, however long the whole path.
inline void WriteFileIn(const std::string& dir, const std::string& name, std::string_view bytes) {
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int fd = dfd < 0 ? -1 : ::openat(dfd, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const bool written = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  if (fd >= 0) ::close(fd);
  if (dfd >= 0) ::close(dfd);
  if (!written) throw std::runtime_error("cannot write " + name);
}

}  // namespace kav::test
