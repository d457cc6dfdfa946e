// The command word: the command tail with its leading blanks removed and
// a-z turned into capitals. Trailing blanks stay, and every comparison is
// with the whole of it ("F " is not "F").
#pragma once

#include <string>

namespace kav {

std::string FormCommandWord(const std::string& tail);

}  // namespace kav
