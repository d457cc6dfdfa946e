/*
 * Answers questions about files through a status call, a directory scan, an access check or a
 * trial open that is closed at once. In the checks that return an optional text, nullopt means
 * success and a failure becomes the text of its errno. The user name and the working directory
 * have a plain fallback value instead, so a failed lookup there is not reported.
 */
#include "host/file_facts.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "host/descriptor.h"
#include "host/directory_names.h"
#include "host/failure.h"
#include "host/file_status.h"

namespace kav {

namespace {

int OpenRetrying(const std::string& path, int flags) { return OpenDescriptor(path, flags | O_CLOEXEC); }

}  // namespace

FileFacts Examine(const std::string& path) {
  const FileStatus st = StatusOf(path.empty() ? "." : path);
  FileFacts facts;
  // failed() is false for a missing path, so its ENOENT or ENOTDIR is dropped and error stays 0.
  if (st.failed()) facts.error = st.error;
  if (!st.present()) return facts;
  facts.exists = true;
  facts.is_directory = st.directory();
  facts.is_regular = st.regular();
  facts.size = st.size;
  facts.mtime_ns = st.modified_ns();
  facts.owner = static_cast<uint32_t>(st.owner);
  return facts;
}

std::vector<std::string> RegularFilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (std::string& name : DirectoryNames(dir).value_or(std::vector<std::string>{}))
    if (Examine(dir + "/" + name).is_regular) names.push_back(std::move(name));
  // The scan gives names in the system's order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> ReadOpenError(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO that has no writer would wait for one.
  const int fd = OpenRetrying(path, O_RDONLY | O_NONBLOCK);
  if (fd < 0) return std::string(std::strerror(errno));
  ::close(fd);
  return std::nullopt;
}

std::optional<std::string> DeviceOpenError(const std::string& path) {
  const int fd = OpenRetrying(path, O_WRONLY | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return std::string(std::strerror(errno));
  ::close(fd);
  return std::nullopt;
}

std::optional<std::string> WriteAccessError(const std::string& dir) {
  // Creating a file in a directory takes write and search permission on it.
  if (::faccessat(AT_FDCWD, dir.empty() ? "." : dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return std::nullopt;
  return std::string(std::strerror(errno));
}

uint32_t RunningUserId() { return static_cast<uint32_t>(::geteuid()); }

std::string UserName(uint32_t uid) {
  // Holds the strings that the entry points to, so it must live until pw_name has been copied into
  // the result.
  std::string buffer(16384, '\0');
  struct passwd entry;
  struct passwd* found = nullptr;
  // An unknown user also gives result 0, with found left null, so both are tested.
  if (::getpwuid_r(static_cast<uid_t>(uid), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
    return found->pw_name;
  return std::to_string(uid);
}

std::string WorkingDirectory() {
  std::string buffer(4096, '\0');
  if (::getcwd(buffer.data(), buffer.size()) == nullptr) return ".";
  // Cuts the buffer at the terminator; otherwise the zero bytes after the path would stay part of
  // the string.
  buffer.resize(std::strlen(buffer.c_str()));
  return buffer;
}

}  // namespace kav
