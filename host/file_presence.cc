#include "host/file_presence.h"

#include <sys/stat.h>

#include <cerrno>

#include "host/temporary_file.h"

namespace kav {

bool IsMissingFromItsDirectory(const std::string& path) {
  struct stat st;
  // A dangling symbolic link counts as missing: it reads as empty, and
  // nothing is created through it.
  if (::stat(path.c_str(), &st) == 0 || errno != ENOENT) return false;
  return ::stat(DirectoryOf(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace kav
