#include "host/file_presence.h"

#include <sys/stat.h>

#include <cerrno>

namespace kav {

namespace {
std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

bool IsMissingFromItsDirectory(const std::string& path) {
  struct stat st;
  // A dangling symbolic link counts as missing: it reads as empty, and
  // nothing is created through it.
  if (::stat(path.c_str(), &st) == 0 || errno != ENOENT) return false;
  return ::stat(DirectoryOf(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace kav
