#include "host/standard_streams.h"

#include <unistd.h>

#include <cerrno>

namespace kav {

namespace {
void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<size_t>(n));
  }
}
}  // namespace

void WriteStandardOutput(std::string_view text) { WriteAll(1, text); }
void WriteStandardError(std::string_view text) { WriteAll(2, text); }

}  // namespace kav
