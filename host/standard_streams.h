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

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null (0 for
// reading, 1 and 2 for writing), so that no file the program opens later
// takes one of their numbers and receives its console text or warnings.
// Called first thing in every main, before any other file is opened. When
// /dev/null cannot be opened the program ends at once with status 1,
// having opened nothing else.
void OpenClosedStandardDescriptors();

}  // namespace kav
