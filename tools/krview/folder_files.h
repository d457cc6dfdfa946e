// The folders krview writes pictures and pages into: each must be there,
// since a mistyped path is to be seen, not made, and the files in it are
// named by joining the folder and a name.
#pragma once

#include <string>

namespace kav::krview {

// Throws Failure (`doing`, `dir`, the system's error text, or "not a
// directory" for anything else there) unless `dir` is a directory; a link
// to one will do.
void RequireFolder(const std::string& doing, const std::string& dir);

}  // namespace kav::krview
