// The scan's own CPU query must agree with the compiler's, which also asks
// whether the operating system saves the wide registers.
#include "common/cpu_features.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

#if defined(__x86_64__) || defined(__i386__)
TEST(CpuFeaturesTest, AgreeWithTheCompilersQuery) {
  __builtin_cpu_init();
  EXPECT_EQ(CpuHasAvx2(), __builtin_cpu_supports("avx2") != 0);
  EXPECT_EQ(CpuHasAvx512(), __builtin_cpu_supports("avx512bw") != 0);
}
#endif

TEST(CpuFeaturesTest, AWideScanImpliesTheNarrowerOne) {
  if (CpuHasAvx512()) {
    EXPECT_TRUE(CpuHasAvx2());
  }
}

}  // namespace
}  // namespace kav
