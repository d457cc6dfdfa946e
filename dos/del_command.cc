#include "dos/del_command.h"

#include <optional>
#include <string>
#include <vector>

#include "dos/path_lookup.h"
#include "dos/wildcard.h"
#include "host/file_facts.h"
#include "host/file_ops.h"

namespace kav {

namespace {

// A regular file, or a link that stands for no directory: the entry itself
// is judged, never what a link points to, so a matching link goes, dangling
// or not, and its target stays.
bool IsDeletable(const std::string& path) {
  const FileFacts target = Examine(path);
  if (target.is_directory) return false;
  return target.is_regular || IsSymbolicLink(path);
}

}  // namespace

bool DeleteFiles(std::string_view dos_pattern, const DriveMap& map, Console& console) {
  size_t cut = dos_pattern.find_last_of("\\/");
  std::string_view wildcard = cut == std::string_view::npos ? dos_pattern : dos_pattern.substr(cut + 1);
  std::string dir;
  if (cut != std::string_view::npos) {
    dir = ResolvePath(dos_pattern.substr(0, cut + 1), map);
  } else if (dos_pattern.size() >= 2 && dos_pattern[1] == ':') {
    dir = ResolvePath(dos_pattern.substr(0, 2), map);
    wildcard = dos_pattern.substr(2);
  }
  return DeleteMatching(dir, wildcard, console);
}

bool DeleteMatching(const std::string& host_dir, std::string_view wildcard, Console& console) {
  const std::string dir = host_dir.empty() ? "." : host_dir;
  const std::optional<std::vector<std::string>> names = IndexedNames(dir);
  if (!names) {
    console.PrintLine("Path not found");
    return true;
  }
  const std::string prefix = dir.back() == '/' ? dir : dir + "/";
  std::vector<std::string> victims;
  bool kept = false;  // a name that matches and is no file to delete
  for (const std::string& name : *names) {
    if (!WildcardMatch(wildcard, name)) continue;
    if (IsDeletable(prefix + name)) victims.push_back(name);
    else kept = true;
  }
  bool denied = false;
  for (const std::string& name : victims) {
    if (!RemoveQuietly(prefix + name)) denied = true;
  }
  if (victims.empty()) console.PrintLine("File not found");
  else if (denied) console.PrintLine("Access denied");
  return !kept && !denied;
}

}  // namespace kav
