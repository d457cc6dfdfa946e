// Flags on either side of each word boundary are set and read apart from
// their neighbours, and a flag that is not switched on stays off.
#include "common/flag_list.h"

#include <gtest/gtest.h>

#include <set>

namespace kav {
namespace {

TEST(FlagListTest, EachFlagSetIsTheOnlyOneOn) {
  for (uint64_t count : {1u, 63u, 64u, 65u, 128u, 1000u}) {
    for (uint64_t on : std::set<uint64_t>{0, 62, 63, 64, 65, 127, 128, count - 1}) {
      if (on >= count) continue;
      FlagList flags(count);
      for (uint64_t i = 0; i < count; ++i) flags.SetIf(i, i == on);
      ASSERT_EQ(flags.size(), count);
      for (uint64_t i = 0; i < count; ++i) ASSERT_EQ(flags[i], i == on) << "count " << count << ", flag " << i;
    }
  }
}

TEST(FlagListTest, AFlagSwitchedOnStaysOnAndAnEmptyListHasNone) {
  FlagList flags(70);
  flags.SetIf(69, true);
  flags.SetIf(69, false);
  EXPECT_TRUE(flags[69]);
  EXPECT_FALSE(flags[68]);
  EXPECT_TRUE(FlagList().empty());
  EXPECT_EQ(FlagList(0).size(), 0u);
}

}  // namespace
}  // namespace kav
