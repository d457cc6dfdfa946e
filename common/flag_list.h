// A list of yes/no flags by index from 0, 64 to a word: set once while a
// block of USERS.SUP is read, then asked once per record of a list, where
// std::vector<bool>'s bit references cost several times as much.
#pragma once

#include <cstdint>
#include <vector>

namespace kav {

class FlagList {
 public:
  FlagList() = default;
  // `count` flags, all off.
  explicit FlagList(uint64_t count) : count_(count), words_((count + 63) / 64) {}

  uint64_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  // Flag `i` (below size()).
  bool operator[](uint64_t i) const { return (words_[i >> 6] >> (i & 63)) & 1; }
  // Turns flag `i` (below size()) on when `on`; an off flag stays off.
  void SetIf(uint64_t i, bool on) { words_[i >> 6] |= uint64_t{on} << (i & 63); }

 private:
  uint64_t count_ = 0;
  std::vector<uint64_t> words_;
};

}  // namespace kav
