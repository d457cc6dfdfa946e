// Reads a whole regular file into memory, in large blocks.
#pragma once

#include <cstddef>
#include <string>

namespace kav {

// Throws Failure naming the file when it is missing, unreadable, no regular
// file (a directory, a pipe, a device: none is opened in a way that could
// block) or larger than `max_bytes`, also when it grows past that while it
// is read.
std::string ReadWholeFile(const std::string& path, size_t max_bytes);

}  // namespace kav
