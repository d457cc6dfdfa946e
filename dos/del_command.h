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

void DeleteFiles(std::string_view dos_pattern, const DriveMap& map, Console& console);

}  // namespace kav
