/*
 * Carries out a DOS delete within one directory: the text is cut into a directory, resolved
 * through the drive map, and a wildcard that picks the names to remove. A failure is told by one
 * console line, and success prints nothing.
 */
#include "host/del_command.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "host/path_lookup.h"
#include "host/wildcard.h"

namespace kav {

void DeleteFiles(std::string_view dos_pattern, const DriveMap& map, Console& console) {
  size_t cut = dos_pattern.find_last_of("\\/");
  std::string_view wildcard = cut == std::string_view::npos ? dos_pattern : dos_pattern.substr(cut + 1);
  std::string dir;
  if (cut != std::string_view::npos) {
    dir = ResolvePath(dos_pattern.substr(0, cut + 1), map);
  } else if (dos_pattern.size() >= 2 && dos_pattern[1] == ':') {
    dir = ResolvePath(dos_pattern.substr(0, 2), map);
    // "C:*.BAK" gives the directory text "C:" and the wildcard "*.BAK".
    wildcard = dos_pattern.substr(2);
  }
  if (dir.empty()) dir = ".";
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) {
    console.PrintLine("Path not found");
    return;
  }
  // Removing entries while readdir runs could change what it returns, so the names are collected
  // first.
  std::vector<std::string> victims;
  while (const dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == ".." || !WildcardMatch(wildcard, name)) continue;
    struct stat st;
    // Flag 0 follows links, so a link to a regular file qualifies; unlinkat then removes the link
    // and not its target.
    if (::fstatat(::dirfd(d), name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode))
      victims.push_back(name);
  }
  int dfd = ::dirfd(d);
  bool denied = false;
  for (const std::string& name : victims)
    if (::unlinkat(dfd, name.c_str(), 0) != 0) denied = true;
  ::closedir(d);
  if (victims.empty()) console.PrintLine("File not found");
  else if (denied) console.PrintLine("Access denied");
}

}  // namespace kav
