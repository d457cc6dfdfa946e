// What counting an area gives: its number of files and their total size.
// Both are summed in 64 bits and stop at the largest 64-bit value instead of
// wrapping; the cache's 32-bit fields take them through SaturateToInt32.
#pragma once

#include <cstdint>
#include <limits>

namespace kav {

struct AreaCounts {
  int64_t files = 0;
  int64_t bytes = 0;

  // One more file of `size` bytes (size >= 0).
  void Add(int64_t size) {
    if (files != kMost) ++files;
    bytes = size > kMost - bytes ? kMost : bytes + size;
  }

  bool operator==(const AreaCounts&) const = default;

  static constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
};

// `count` where it fits a signed 32-bit field, else 2,147,483,647.
inline int32_t SaturateToInt32(int64_t count) {
  constexpr int64_t kMost32 = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(count > kMost32 ? kMost32 : count);
}

}  // namespace kav
