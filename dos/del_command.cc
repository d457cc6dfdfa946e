#include "dos/del_command.h"

#include <optional>
#include <string>
#include <vector>

#include "dos/path_lookup.h"
#include "dos/path_text.h"
#include "dos/wildcard.h"
#include "host/file_status.h"
#include "host/file_ops.h"

namespace kav {

namespace {

// What DEL does with a name that matches.
enum class Verdict { kSkip, kDelete, kDenied };

// A regular file, or a link that stands for no directory, is deleted: the
// entry itself is removed, never what a link points to, so a matching link
// goes, dangling or not, and its target stays. A link whose target cannot
// be reached stands for no directory either. A name that cannot be
// examined matched all the same and cannot be deleted.
Verdict VerdictOn(const std::string& path) {
  const FileStatus target = StatusOf(path);
  if (target.directory()) return Verdict::kSkip;
  if (target.regular()) return Verdict::kDelete;
  const FileStatus entry = StatusOf(path, Links::kNoFollow);
  if (entry.link()) return Verdict::kDelete;
  return entry.failed() ? Verdict::kDenied : Verdict::kSkip;
}

}  // namespace

bool DeleteFiles(std::string_view dos_pattern, const DriveMap& map, Console& console) {
  size_t cut = dos_pattern.find_last_of("\\/");
  std::string_view wildcard = cut == std::string_view::npos ? dos_pattern : dos_pattern.substr(cut + 1);
  std::string dir;
  if (cut != std::string_view::npos) {
    dir = ResolvePath(dos_pattern.substr(0, cut + 1), map);
  } else if (StartsWithDrive(dos_pattern)) {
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
  bool denied = false;
  for (const std::string& name : *names) {
    if (!WildcardMatch(wildcard, name)) continue;
    const Verdict verdict = VerdictOn(prefix + name);
    if (verdict == Verdict::kDelete) victims.push_back(name);
    else if (verdict == Verdict::kSkip) kept = true;
    else denied = true;
  }
  for (const std::string& name : victims) {
    if (!RemoveQuietly(prefix + name)) denied = true;
  }
  if (victims.empty() && !denied) console.PrintLine("File not found");
  else if (denied) console.PrintLine("Access denied");
  return !kept && !denied;
}

}  // namespace kav
