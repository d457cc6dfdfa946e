// The process's side of the platform: the cause line on standard error.
#pragma once

#include <string>

namespace kav {

// Writes `program: cause` and a line end to standard error, unbuffered; on
// a terminal, control bytes in the cause show as '?'.
void WriteCauseLine(const std::string& program, const std::string& cause);

}  // namespace kav
