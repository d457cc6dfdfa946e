/*
 * Turns a DOS-style path into a host path, left to right. Separators and the drive letter are
 * converted first, then each component is matched on disk inside the part resolved so far, so its
 * result depends on those before it. A component with no match stays as written.
 */
#include "host/path_lookup.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "host/directory_names.h"


namespace kav {

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  // lstat does not follow a link at the name, so a dangling link counts as existing.
  return ::lstat(path.c_str(), &st) == 0;
}

// Looks up one component `name` inside `dir` ("" is the working directory).
std::string LookUp(const std::string& dir, const std::string& name) {
  if (name == "." || name == "..") return name;
  std::string exact = dir.empty() ? name : (dir.back() == '/' ? dir + name : dir + "/" + name);
  if (Exists(exact)) return name;
  // A directory that cannot be read counts as empty, which leaves the name as written.
  return MatchName(DirectoryNames(dir).value_or(std::vector<std::string>{}), name);
}

}  // namespace

std::string MatchName(const std::vector<std::string>& names, const std::string& wanted) {
  if (std::find(names.begin(), names.end(), wanted) != names.end()) return wanted;
  const std::string* best = nullptr;
  for (const std::string& n : names)
    if (EqualIgnoringCase(n, wanted) && (best == nullptr || n < *best)) best = &n;
  return best ? *best : wanted;
}

std::string ResolvePath(std::string_view dos_path, const DriveMap& map) {
  std::string path(dos_path);
  std::replace(path.begin(), path.end(), '\\', '/');
  std::string result;  // the part resolved so far
  size_t pos = 0;
  if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') {
    if (auto host = map.Drive(path[0])) {
      result = *host;
      // Without the ".", "C:\x" on a drive mapped to "" would become "/x", at the root.
      if (result.empty()) result = ".";
      // With the drive at "/mnt/c", "C:x" needs this slash to give "/mnt/c/x"; "C:\x" brings its
      // own.
      if (path.size() > 2 && path[2] != '/' && result.back() != '/') result += '/';
    } else {
      result = path.substr(0, 2);
      if (path.size() > 2 && path[2] != '/') result += '/';
    }
    pos = 2;
  }
  // Walk the remaining components, keeping every separator as written.
  while (pos < path.size()) {
    if (path[pos] == '/') {
      result += '/';
      ++pos;
      continue;
    }
    size_t end = path.find('/', pos);
    if (end == std::string::npos) end = path.size();
    std::string name = path.substr(pos, end - pos);
    // After "sub/" the lookup runs in "sub"; a lone "/" is kept, since "" would mean the working
    // directory.
    std::string dir = result;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    result += LookUp(dir, name);
    pos = end;
  }
  return result;
}

}  // namespace kav
