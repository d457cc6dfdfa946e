#include "host/listed_file.h"

#include <errno.h>
#include <sys/statvfs.h>
#include <time.h>

#include "host/failure.h"
#include "host/file_status.h"

namespace kav {

std::optional<ListedFile> ListedFileAt(const std::string& path) {
  const FileStatus st = StatusOf(path);
  // A loop of links leads nowhere, as a dangling link does: neither is
  // listed. Anything else that cannot be examined stops the listing, which
  // would otherwise count too few files.
  if (st.failed() && st.error == ELOOP) return std::nullopt;
  if (st.failed()) throw SystemFailure("cannot examine", path, st.error);
  if (!st.directory() && !st.regular()) return std::nullopt;
  ListedFile file;
  file.is_directory = st.directory();
  file.size = file.is_directory ? 0 : st.size;
  struct tm t;
  const time_t mtime = st.modified.tv_sec;
  if (::localtime_r(&mtime, &t) != nullptr)
    file.modified = CalendarTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min};
  return file;
}

uint64_t FreeBytesIn(const std::string& dir) {
  struct statvfs vfs;
  if (::statvfs(dir.c_str(), &vfs) != 0) return 0;
  return static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

}  // namespace kav
