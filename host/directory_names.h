// The one directory scan: the names a directory holds, "." and ".." left
// out, in the order the system gives them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kav {

// Nothing when the directory cannot be opened ("" is the working
// directory).
std::optional<std::vector<std::string>> DirectoryNames(const std::string& dir);

}  // namespace kav
