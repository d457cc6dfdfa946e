// The command word that kavren and krlv take from their command tail
// (common/program_shell.h).
#pragma once

#include <string>

namespace kav {

// The command tail with its leading blanks removed and a-z turned into
// capitals. Trailing blanks stay, and every comparison is with the whole of
// it ("F " is not "F").
std::string FormCommandWord(const std::string& tail);

}  // namespace kav
