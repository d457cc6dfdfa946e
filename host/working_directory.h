// The process's working directory, changed once at the start of a run (-C).
#pragma once

#include <string>

namespace kav {

// Makes `dir` the working directory; a relative `dir` is taken from the
// present one. Throws Failure ("cannot change to directory DIR: ...").
void ChangeWorkingDirectory(const std::string& dir);

}  // namespace kav
