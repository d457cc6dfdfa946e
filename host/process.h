// The process's side of the platform: the command tail and the cause line
// on standard error.
#pragma once

#include <string>

namespace kav {

// The program's arguments joined by single blanks, in order.
std::string CommandTail(int argc, char** argv);

// Writes `program: cause` and a line end to standard error, unbuffered.
void WriteCauseLine(const std::string& program, const std::string& cause);

}  // namespace kav
