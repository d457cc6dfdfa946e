// The one directory scan: the names a directory holds, "." and ".." left
// out, in the order the system gives them. What it read is handed on to
// the removal of leftover temporaries, which then reads no directory twice.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kav {

// Nothing when the directory cannot be opened ("" is the working
// directory).
std::optional<std::vector<std::string>> DirectoryNames(const std::string& dir);

}  // namespace kav
