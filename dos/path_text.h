// The two rules of DOS path text that the programs and tools form from
// settings: a file in a directory is the directory, one backslash and the
// name, whatever the directory ends in; and a path that begins with a letter
// and a colon names a drive.
#pragma once

#include <string>
#include <string_view>

namespace kav {

// The DOS path text of `name` in the directory `dir`: the directory, one
// backslash and the name, the directory's text unchecked (an empty one is
// the root, "\NAME").
std::string DosPathIn(std::string_view dir, std::string_view name);

// True when `text` begins with a drive: a letter (any case) and a colon.
bool StartsWithDrive(std::string_view text);

}  // namespace kav
