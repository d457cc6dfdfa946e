// Reads a whole list screen into memory, in large blocks.
#pragma once

#include <cstddef>
#include <string>

namespace krview {

// A list screen of a few hundred pages is well below this; a larger file is
// no list screen.
inline constexpr std::size_t kMaxScreenBytes = 16u << 20;

// Throws KrviewError naming the file when it is missing, unreadable, no
// regular file (a directory, a pipe, a device: none of them is opened in a
// way that could block) or larger than kMaxScreenBytes.
std::string readScreenFile(const std::string& path);

}  // namespace krview
