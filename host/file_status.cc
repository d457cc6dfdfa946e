/*
 * Turns the outcome of stat, lstat or fstat into a FileStatus. Each query passes its result
 * straight to Answer, which reads errno itself, so no other call that could change errno may come
 * between the two.
 */
#include "host/file_status.h"

#include <sys/stat.h>

#include <cerrno>

namespace kav {

namespace {

FileKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::kRegular;
  if (S_ISDIR(mode)) return FileKind::kDirectory;
  if (S_ISLNK(mode)) return FileKind::kLink;
  return FileKind::kOther;
}

FileStatus Answer(int result, const struct stat& st) {
  FileStatus status;
  // After a failure st was never filled in, so it is not read and the remaining fields keep their
  // defaults, such as size 0.
  if (result != 0) {
    status.error = errno;
    status.kind = status.error == ENOENT || status.error == ENOTDIR ? FileKind::kMissing : FileKind::kError;
    return status;
  }
  status.kind = KindOf(st.st_mode);
  status.mode = st.st_mode;
  status.size = static_cast<uint64_t>(st.st_size);
  status.modified = st.st_mtim;
  status.owner = st.st_uid;
  status.device = st.st_dev;
  status.inode = st.st_ino;
  status.special_device = st.st_rdev;
  return status;
}

}  // namespace

FileStatus StatusOf(const std::string& path, Links links) {
  struct stat st;
  const int result = links == Links::kFollow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
  return Answer(result, st);
}

FileStatus StatusOfDescriptor(int fd) {
  struct stat st;
  const int result = ::fstat(fd, &st);
  return Answer(result, st);
}

}  // namespace kav
