// DEL carried out in-process: the pattern's directory is resolved as a path,
// its last component matched as a DOS wildcard against the regular files
// and symbolic links there (a link is removed, dangling or not, and never
// its target; a link to a directory stays).
// Directories are never deleted. Messages as DOS gives them:
// "File not found" when nothing matches, "Path not found" when the
// directory does not exist. The outcome is never a failure of the run.
#pragma once

#include <string_view>

#include "dos/drive_map.h"
#include "host/console.h"

namespace kav {

// Returns true when no name that matches is left in the directory (none
// matched, or every one was removed), false when one is (a directory, a
// file that could not be removed).
bool DeleteFiles(std::string_view dos_pattern, const DriveMap& map, Console& console);

// The same in the host directory `dir` resolved before ("" is the working
// directory), with `wildcard` the pattern's last component.
bool DeleteMatching(const std::string& dir, std::string_view wildcard, Console& console);

}  // namespace kav
