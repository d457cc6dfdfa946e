/*
 * Collects a directory's entry names in one pass, keeping a failed open apart from a directory
 * that is merely empty.
 */
#include "host/directory_names.h"

#include <dirent.h>

namespace kav {

std::optional<std::vector<std::string>> DirectoryNames(const std::string& dir) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(d)) {
    // Copied at once, since the next readdir may overwrite the entry.
    std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  ::closedir(d);
  return names;
}

}  // namespace kav
