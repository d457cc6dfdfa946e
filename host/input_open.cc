#include "host/input_open.h"

#include <unistd.h>

#include <cerrno>

#include "host/descriptor.h"
#include "host/failure.h"
#include "host/file_status.h"
#include "host/name_notices.h"

namespace kav {

int OpenInputFile(const std::string& path, int access, bool create) {
  const int flags = access | O_NONBLOCK | O_CLOEXEC;
  int fd = OpenDescriptor(path, flags);
  if (fd < 0 && errno == ENOENT && create) {
    // A dangling link at the name gives ELOOP here instead of a file made
    // wherever it points.
    fd = OpenDescriptor(path, flags | O_CREAT | O_NOFOLLOW, 0666);
    if (fd >= 0) NoteNameCreated(path);
  }
  if (fd < 0) throw SystemFailure("cannot open", path, errno);
  const FileStatus st = StatusOfDescriptor(fd);
  if (st.regular()) return fd;
  ::close(fd);
  if (st.failed()) throw SystemFailure("cannot open", path, st.error);
  if (st.directory()) throw SystemFailure("cannot open", path, EISDIR);
  throw Failure("cannot open", path, "not a regular file");
}

}  // namespace kav
