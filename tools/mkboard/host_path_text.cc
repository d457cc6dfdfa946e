/*
 * Works on '/'-separated paths purely as strings. NamesOf splits a path into names; NormalPath
 * folds those names with a stack, and RelativeNames strips the ones two paths share, from which
 * IsWithin reads the first name left. The last two expect paths already folded by NormalPath,
 * since they compare names literally.
 */
#include "tools/mkboard/host_path_text.h"

#include <cstddef>

#include "host/path_join.h"

namespace kav::mkboard {

namespace {

// The names of `path` after its root, in order; a trailing '/' gives a last
// empty name.
std::vector<std::string> NamesOf(const std::string& path) {
  // "/a//b/" gives "a", "b" and "": the search for the next name skips a run of slashes.
  std::vector<std::string> names;
  size_t at = path.find_first_not_of('/');
  while (at != std::string::npos && at < path.size()) {
    const size_t end = path.find('/', at);
    names.push_back(path.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) return names;
    at = path.find_first_not_of('/', end);
    if (at == std::string::npos) names.emplace_back();
  }
  return names;
}

}  // namespace

bool IsAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (IsAbsolute(name)) return name;
  return JoinHostPath(dir, name);
}

std::string NormalPath(const std::string& path) {
  // Slashes alone stay as they are, as the C++ library leaves them.
  if (path.find_first_not_of('/') == std::string::npos) return path;
  const bool absolute = IsAbsolute(path);
  // Used as a stack: ".." pops the name before it, but in a relative path one with nothing to pop
  // is kept, so "a/../../b" becomes "../b".
  std::vector<std::string> kept;
  bool trailing = false;  // the result ends with '/'
  for (const std::string& name : NamesOf(path)) {
    trailing = false;
    if (name.empty() || name == ".") {
      trailing = !kept.empty();
    } else if (name == ".." && !kept.empty() && kept.back() != "..") {
      kept.pop_back();
      trailing = !kept.empty();
    } else if (name == ".." && absolute) {
      // Nothing is above the root.
    } else {
      kept.push_back(name);
    }
  }
  std::string normal = absolute ? "/" : "";
  for (size_t i = 0; i < kept.size(); ++i) normal += (i == 0 ? "" : "/") + kept[i];
  // trailing is true only while kept holds a name, so back() has an element. A result ending in
  // ".." gets no slash: "../" becomes "..".
  if (trailing && kept.back() != "..") normal += '/';
  return normal.empty() ? "." : normal;
}

std::string ParentPath(const std::string& path) {
  const size_t last = path.find_last_not_of('/');
  if (last == std::string::npos) return path;  // "" or the root
  if (last + 1 < path.size()) return path.substr(0, last + 1);
  size_t slash = path.find_last_of('/', last);
  if (slash == std::string::npos) return "";
  while (slash > 0 && path[slash - 1] == '/') --slash;
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::vector<std::string> RelativeNames(const std::string& path, const std::string& base) {
  const std::vector<std::string> to = NamesOf(path);
  const std::vector<std::string> from = NamesOf(base);
  size_t common = 0;
  while (common < to.size() && common < from.size() && to[common] == from[common]) ++common;
  // One ".." for each name of base past the shared ones: from /a/c/d to /a/b gives "..", "..",
  // "b".
  std::vector<std::string> names(from.size() - common, "..");
  names.insert(names.end(), to.begin() + static_cast<std::ptrdiff_t>(common), to.end());
  if (names.empty() || (names.size() == 1 && names[0].empty())) return {"."};
  return names;
}

bool IsWithin(const std::string& path, const std::string& dir) {
  if (!IsAbsolute(path) || !IsAbsolute(dir)) return false;
  // RelativeNames returns at least one name, so front() has an element; comparing whole names
  // keeps /ab out of /a.
  return RelativeNames(path, dir).front() != "..";
}

}  // namespace kav::mkboard
