#include "host/listed_file.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>

namespace kav {

std::optional<ListedFile> ListedFileAt(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return std::nullopt;
  ListedFile file;
  file.is_directory = S_ISDIR(st.st_mode);
  file.size = file.is_directory ? 0 : static_cast<uint64_t>(st.st_size);
  struct tm t;
  const time_t mtime = st.st_mtime;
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
