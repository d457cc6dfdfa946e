// The process's working directory.
#pragma once

#include <string>

namespace kav {

// Makes `dir` the working directory; throws Failure naming it when it is
// missing or cannot be entered.
void ChangeDirectory(const std::string& dir);

// The working directory's absolute path. Throws Failure ("cannot read",
// "the working directory") when the system cannot tell it (it was removed,
// or a directory on the way cannot be read).
std::string CurrentDirectory();

}  // namespace kav
