/*
 * Wraps chdir and getcwd, turning their errno into a thrown failure.
 */
#include "host/working_directory.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/failure.h"

namespace kav {

void ChangeDirectory(const std::string& dir) {
  if (::chdir(dir.c_str()) != 0) throw SystemFailure("cannot change to directory", dir, errno);
}

std::string CurrentDirectory() {
  // Linux gives no path longer than a page.
  std::string buffer(4096, '\0');
  if (::getcwd(buffer.data(), buffer.size()) == nullptr)
    throw SystemFailure("cannot read", "the working directory", errno);
  // Cuts at the NUL getcwd wrote; the zero bytes after it would otherwise stay in the string.
  buffer.resize(std::strlen(buffer.c_str()));
  return buffer;
}

}  // namespace kav
