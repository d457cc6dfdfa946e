#include "host/directory_creation.h"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "host/failure.h"
#include "host/file_status.h"

namespace kav {

namespace {

constexpr const char* kDoing = "cannot create directory";

enum class Kind { kMissing, kDirectory, kOther, kUnknown };

// What stands at `path`, links followed. A path that cannot be examined
// leaves its errno in `error`.
Kind KindOf(const std::string& path, int& error) {
  const FileStatus status = StatusOf(path);
  if (status.directory()) return Kind::kDirectory;
  if (status.missing()) return Kind::kMissing;
  if (!status.failed()) return Kind::kOther;
  error = status.error;
  return Kind::kUnknown;
}

// The path without its last name and the slashes before it ("/a/b" gives
// "/a", "/a" gives "/", "a" gives ""), as a path's parent is taken.
std::string Parent(const std::string& path) {
  size_t end = path.find_last_of('/');
  if (end == std::string::npos) return "";
  while (end > 0 && path[end - 1] == '/') --end;
  return end == 0 ? "/" : path.substr(0, end);
}

std::string LastName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void CreateDirectories(const std::string& dir) {
  if (dir.empty()) throw SystemFailure(kDoing, dir, EINVAL);
  int error = 0;
  switch (KindOf(dir, error)) {
    case Kind::kDirectory: return;
    case Kind::kOther: throw SystemFailure(kDoing, dir, ENOTDIR);
    case Kind::kUnknown: throw SystemFailure(kDoing, dir, error);
    case Kind::kMissing: break;
  }
  // Up from `dir` to the first directory there, noting the missing ones.
  std::vector<std::string> missing;
  std::string path = dir;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  while (true) {
    const std::string name = LastName(path);
    if (name != "." && name != "..") missing.push_back(path);
    path = Parent(path);
    if (path.empty()) break;
    const Kind kind = KindOf(path, error);
    if (kind == Kind::kDirectory) break;
    if (kind == Kind::kOther) throw SystemFailure(kDoing, dir, ENOTDIR);
    if (kind == Kind::kUnknown) throw SystemFailure(kDoing, dir, error);
    if (path == "/") break;
  }
  // Then down, making each; one that appeared meanwhile will do.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), 0777) == 0) continue;
    const int made_error = errno;
    if (made_error != EEXIST || KindOf(*it, error) != Kind::kDirectory) throw SystemFailure(kDoing, dir, made_error);
  }
}

}  // namespace kav
