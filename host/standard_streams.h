// Whole texts written straight to standard output or standard error, for
// what a program says before or outside its console: the usage, the
// version, the cause line and the warnings.
#pragma once

#include <string_view>

namespace kav {

// Writes all of `text`, retrying short and interrupted writes; a stream that
// cannot be written is given up on quietly (there is nowhere to report it).
void WriteStandardOutput(std::string_view text);
void WriteStandardError(std::string_view text);

}  // namespace kav
