/*
 * Writes text straight to descriptors 1 and 2 through WriteAll, whose nonzero result is an errno
 * value. The stdio stream made here takes the same route, and stream_error keeps its failure for a
 * later query.
 */
#include "host/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/descriptor.h"

namespace kav {

OutputLost::OutputLost(int error_number) : Failure("write error", "", std::strerror(error_number)) {}

void WriteStandardOutput(std::string_view text) { WriteAll(1, text); }
void WriteStandardError(std::string_view text) { WriteAll(2, text); }

void PrintStandardOutput(std::string_view text) {
  if (int error = WriteAll(1, text)) throw OutputLost(error);
}

namespace {
int stream_error = 0;

ssize_t WriteStreamBytes(void*, const char* data, size_t size) {
  if (const int error = WriteAll(1, std::string_view(data, size))) {
    // The first error stays: after EPIPE, a later ENOSPC does not replace it.
    if (stream_error == 0) stream_error = error;
    errno = error;
    return -1;
  }
  return static_cast<ssize_t>(size);
}
}  // namespace

std::FILE* StandardOutputStream() {
  // Made once, on the first call. The stream is buffered, so a failed write may show in
  // stream_error only after a flush.
  static std::FILE* const stream = ::fopencookie(nullptr, "w", {nullptr, WriteStreamBytes, nullptr, nullptr});
  return stream ? stream : stdout;
}

int StandardOutputStreamError() { return stream_error; }

void OpenClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    // F_GETFD changes nothing; EBADF is what marks a closed descriptor.
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower descriptors are open by now, so the lowest free one is fd.
    int opened;
    do {
      opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    } while (opened < 0 && errno == EINTR);
    if (opened < 0) {
      WriteStandardError("cannot open /dev/null for a closed standard descriptor\n");
      ::_exit(1);
    }
    if (opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

}  // namespace kav
