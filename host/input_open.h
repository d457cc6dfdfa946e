// How every input file is opened: without blocking (a FIFO or a device in
// place of a board file must not hang a logon in open), then checked to be a
// regular file. A directory is refused with the system's "Is a directory",
// anything else that is not a regular file with "not a regular file". The
// COM device is no input and keeps its own rules (the COPY to a device).
#pragma once

#include <fcntl.h>

#include <string>

namespace kav {

// `access` is O_RDONLY or O_RDWR. With `create`, a missing file is created
// empty first, never through a symbolic link at its name. Returns the open
// descriptor (close-on-exec); throws Failure ("cannot open", the path).
int OpenInputFile(const std::string& path, int access, bool create);

}  // namespace kav
