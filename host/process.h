// The process's side of the platform: the command word made of the command
// tail (common/program_shell.h), and the cause line on standard error.
#pragma once

#include <string>

namespace kav {

// The command word: the command tail with its leading blanks removed and
// a-z turned into capitals. Trailing blanks stay, and every comparison is
// with the whole of it ("F " is not "F").
std::string FormCommandWord(const std::string& tail);

// Writes `program: cause` and a line end to standard error, unbuffered; on
// a terminal, control bytes in the cause show as '?'.
void WriteCauseLine(const std::string& program, const std::string& cause);

}  // namespace kav
