#include "host/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "host/descriptor.h"
#include "host/failure.h"
#include "host/name_notices.h"
#include "host/output_file.h"

namespace kav {

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

void RequireDirectory(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) throw SystemFailure("cannot use the directory", path, errno);
  if (!S_ISDIR(st.st_mode)) throw SystemFailure("cannot use the directory", path, ENOTDIR);
}

void EnsureFileExists(const std::string& path) {
  int fd = OpenDescriptor(path, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    // A symbolic link holds the name: nothing is made through it.
    struct stat st;
    if (errno == ELOOP && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return;
    throw SystemFailure("cannot create", path, errno);
  }
  ::close(fd);
  NoteNameCreated(path);
}

void SetModeOf(int fd, mode_t mode, const std::string& name) {
  if (::fchmod(fd, mode) != 0) throw SystemFailure("cannot set the mode of", name, errno);
}

std::optional<mode_t> CopyFileInto(const std::string& from, int to_fd, const std::string& to_name) {
  int fd = OpenDescriptor(from, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return std::nullopt;
  if (fd < 0 && errno == ELOOP) {
    // A link at the name is no old file: the copy starts empty, and the
    // rename replaces the link.
    struct stat link;
    if (::lstat(from.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) return std::nullopt;
    errno = ELOOP;
  }
  if (fd < 0) throw SystemFailure("cannot open", from, errno);
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    throw SystemFailure("cannot open", from, error);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    if (S_ISDIR(st.st_mode)) throw SystemFailure("cannot open", from, EISDIR);
    throw Failure("cannot open", from, "not a regular file");
  }
  std::vector<char> block(256 * 1024);
  for (;;) {
    const ssize_t n = ReadDescriptor(fd, block.data(), block.size());
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      throw SystemFailure("cannot read", from, e);
    }
    if (n == 0) break;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(to_fd, block.data() + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) {
        const int e = errno;
        ::close(fd);
        throw SystemFailure("cannot write", to_name, e);
      }
      done += w;
    }
  }
  ::close(fd);
  // Exactly the old file's read and write bits, whatever the umask took
  // from the create; set by the caller when the copy is whole, so that a
  // read-only old file does not keep the copy from being written.
  return st.st_mode & 0666;
}

bool IsSymbolicLink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool IsDanglingLink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
}

bool NameTaken(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool RemoveQuietly(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return false;
  NoteNameRemoved(path);
  return true;
}

}  // namespace kav
