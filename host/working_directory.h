// The process's working directory.
#pragma once

#include <string>

namespace kav {

// Makes `dir` the working directory; throws Failure naming it when it is
// missing or cannot be entered.
void ChangeDirectory(const std::string& dir);

}  // namespace kav
