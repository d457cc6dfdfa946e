// The cache record an area's counts give: the saturated 32-bit fields and
// the texts that keep the true counts.
#include "kavren/area_pass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/area_caches.h"

namespace kav {
namespace {

TEST(AreaCacheOfTest, SaturatesTheFieldsAndKeepsTheTrueCountInTheTexts) {
  const std::string name(40, 'N');
  const int64_t big = 5000000000;
  const AreaCacheRecord small = AreaCacheOf(name, {1000, 2500000});
  EXPECT_EQ(small.file_count, 1000);
  EXPECT_EQ(small.byte_count, 2500000);
  EXPECT_EQ(small.file_count_text, std::string(20, ' ') + "1,000");
  EXPECT_EQ(small.byte_count_text, std::string(16, ' ') + "2,500,000");

  const AreaCacheRecord large = AreaCacheOf(name, {3, big});
  EXPECT_EQ(large.byte_count, 2147483647);
  EXPECT_EQ(large.byte_count_text, std::string(12, ' ') + "5,000,000,000");
  // What the lists' totals take for the area.
  EXPECT_EQ(TrueCount(large.byte_count, large.byte_count_text), big);
  EXPECT_EQ(TrueCount(large.file_count, large.file_count_text), 3);
}

}  // namespace
}  // namespace kav
