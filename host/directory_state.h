// One state of a directory: which directory it is and when its names last
// changed, so that what was read from it can be known to be still true.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kav {

struct DirectoryState {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t modified_seconds = 0;
  long modified_nanoseconds = 0;

  bool operator==(const DirectoryState&) const = default;
};

// The state of `dir` ("" is the working directory), links followed; nothing
// when it cannot be examined.
std::optional<DirectoryState> StateOf(const std::string& dir);

}  // namespace kav
