// The file-descriptor calls that a signal can interrupt, retried until they
// give a result: open and read return what the system call returns, with
// errno set on failure; WriteAll is the one loop that writes bytes out.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace kav {

int OpenDescriptor(const std::string& path, int flags, mode_t mode = 0);
ssize_t ReadDescriptor(int fd, void* out, size_t length);

inline constexpr long long kNoDeadline = -1;

// Writes all of `bytes` to `fd`, retrying short and interrupted writes.
// Returns 0 once all is written, else the errno of the write that failed
// (EIO for a write that took nothing). With a deadline (a MonotonicMs()
// time), a non-blocking descriptor that takes nothing for now is waited on
// until then, and ETIMEDOUT is returned when the time runs out. Without
// one it is async-signal-safe, for the signal end.
int WriteAll(int fd, std::string_view bytes, long long deadline_ms = kNoDeadline);

}  // namespace kav
