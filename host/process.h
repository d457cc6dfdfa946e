// The process's side of the platform: the command tail and the command word
// made of it, and the cause line on standard error.
#pragma once

#include <string>

namespace kav {

// The program's arguments joined by single blanks, in order.
std::string CommandTail(int argc, char** argv);

// The command word: the command tail with its leading blanks removed and
// a-z turned into capitals. Trailing blanks stay, and every comparison is
// with the whole of it ("F " is not "F").
std::string FormCommandWord(const std::string& tail);

// Writes `program: cause` and a line end to standard error, unbuffered; on
// a terminal, control bytes in the cause show as '?'.
void WriteCauseLine(const std::string& program, const std::string& cause);

}  // namespace kav
