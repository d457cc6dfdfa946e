#include "host/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "host/descriptor.h"
#include "host/failure.h"
#include "host/file_status.h"
#include "host/name_notices.h"
#include "host/output_file.h"

namespace kav {

void RequireDirectory(const std::string& path) {
  const FileStatus status = StatusOf(path);
  if (status.directory()) return;
  throw SystemFailure("cannot use the directory", path, status.present() ? ENOTDIR : status.error);
}

void EnsureFileExists(const std::string& path) {
  int fd = OpenDescriptor(path, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    // A symbolic link holds the name: nothing is made through it.
    if (error == ELOOP && StatusOf(path, Links::kNoFollow).link()) return;
    throw SystemFailure("cannot create", path, error);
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
    if (StatusOf(from, Links::kNoFollow).link()) return std::nullopt;
    errno = ELOOP;
  }
  if (fd < 0) throw SystemFailure("cannot open", from, errno);
  const FileStatus st = StatusOfDescriptor(fd);
  if (!st.regular()) {
    ::close(fd);
    if (st.failed()) throw SystemFailure("cannot open", from, st.error);
    if (st.directory()) throw SystemFailure("cannot open", from, EISDIR);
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
    if (const int e = WriteAll(to_fd, std::string_view(block.data(), static_cast<size_t>(n)))) {
      ::close(fd);
      throw SystemFailure("cannot write", to_name, e);
    }
  }
  ::close(fd);
  // Exactly the old file's read and write bits, whatever the umask took
  // from the create; set by the caller when the copy is whole, so that a
  // read-only old file does not keep the copy from being written.
  return st.mode & 0666;
}

bool IsSymbolicLink(const std::string& path) { return StatusOf(path, Links::kNoFollow).link(); }

bool IsDanglingLink(const std::string& path) {
  if (!IsSymbolicLink(path)) return false;
  // Only a target that does not exist makes the link dangling; a link that
  // runs through a file (ENOTDIR) or cannot be followed gives the open's
  // own failure.
  const FileStatus target = StatusOf(path);
  return target.missing() && target.error == ENOENT;
}

bool NameTaken(const std::string& path) { return StatusOf(path, Links::kNoFollow).present(); }

bool RemoveQuietly(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return false;
  NoteNameRemoved(path);
  return true;
}

}  // namespace kav
