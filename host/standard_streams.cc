#include "host/standard_streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kav {

namespace {
// Returns 0 once all is written, else the errno of the write that failed.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}
}  // namespace

OutputLost::OutputLost(int error_number) : Failure("write error", "", std::strerror(error_number)) {}

void WriteStandardOutput(std::string_view text) { WriteAll(1, text); }
void WriteStandardError(std::string_view text) { WriteAll(2, text); }

void PrintStandardOutput(std::string_view text) {
  if (int error = WriteAll(1, text)) throw OutputLost(error);
}

}  // namespace kav
