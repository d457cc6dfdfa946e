// The file-descriptor calls that a signal can interrupt, retried until they
// give a result: open and read. Both return what the system call returns,
// with errno set on failure.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace kav {

int OpenDescriptor(const std::string& path, int flags, mode_t mode = 0);
ssize_t ReadDescriptor(int fd, void* out, size_t length);

}  // namespace kav
