#include "host/file_presence.h"

#include <cerrno>

#include "host/file_status.h"
#include "host/temporary_file.h"

namespace kav {

bool IsMissingFromItsDirectory(const std::string& path) {
  // A dangling symbolic link counts as missing: it reads as empty, and
  // nothing is created through it. A path through a file (ENOTDIR) is no
  // missing file in its directory, and a path that cannot be examined is
  // left to the open, which reports why.
  const FileStatus status = StatusOf(path);
  if (!status.missing() || status.error != ENOENT) return false;
  return StatusOf(DirectoryOf(path)).directory();
}

}  // namespace kav
