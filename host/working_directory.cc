#include "host/working_directory.h"

#include <unistd.h>

#include <cerrno>

#include "host/failure.h"

namespace kav {

void ChangeDirectory(const std::string& dir) {
  if (::chdir(dir.c_str()) != 0) throw SystemFailure("cannot change to directory", dir, errno);
}

}  // namespace kav
