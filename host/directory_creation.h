// Making a directory with the missing ones above it (mkdir -p), for the
// board builder: the programs themselves never make a directory.
#pragma once

#include <string>

namespace kav {

// Makes `dir` and every missing directory above it, each with mode 0777
// less the umask. A directory already there (a link to one will do) is no
// failure. Throws Failure ("cannot create directory", `dir`, the system's
// error text) when `dir` is empty ("Invalid argument"), when something
// other than a directory stands at it or on the way ("Not a directory"),
// or when a directory cannot be examined or made.
void CreateDirectories(const std::string& dir);

}  // namespace kav
