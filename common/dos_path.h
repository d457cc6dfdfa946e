// The two rules of a DOS path that the programs and tools form from
// settings: a file in a directory is the directory, one backslash and the
// name, whatever the directory ends in; and a path that begins with a letter
// and a colon names a drive.
#pragma once

#include <string>
#include <string_view>

namespace kav {

// `dir`, one backslash and `name`, whatever `dir` ends in: an empty `dir`
// gives "\NAME", a name in the root.
std::string JoinDosPath(std::string_view dir, std::string_view name);

// True when `text` begins with a drive: a letter (any case) and a colon.
bool StartsWithDrive(std::string_view text);

}  // namespace kav
