// Telling a missing file from a missing directory before a file that is
// only ever read is opened: the board's own files are never created, so a
// missing one must be seen as missing instead of being made.
#pragma once

#include <string>

namespace kav {

// True when nothing exists at the host path `path` while the directory that
// would hold it does. False when something is there, when the directory is
// missing too, and on any other error: opening the path then gives the
// failure (or the file) that the run has always met.
bool IsMissingFromItsDirectory(const std::string& path);

}  // namespace kav
