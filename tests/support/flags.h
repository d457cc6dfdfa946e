// A FlagList as a std::vector<bool>, for comparing it with the flags a
// test expects in one assertion.
#pragma once

#include <vector>

#include "common/flag_list.h"

namespace kav::test {

inline std::vector<bool> FlagsOf(const FlagList& flags) {
  std::vector<bool> bits;
  for (uint64_t i = 0; i < flags.size(); ++i) bits.push_back(flags[i]);
  return bits;
}

}  // namespace kav::test
