// Record writes gathered into blocks leave the file exactly as the same
// writes made one by one leave it: records in place, the bytes between
// them as the file held them, zeros where the writes passed its end.
#include "host/blocked_record_writes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kav {
namespace {

struct Write {
  uint64_t offset;
  size_t length;
};

struct WritesCase {
  const char* name;
  size_t old_size;  // the file's length before the writes
  std::vector<Write> writes;
};

// The area cache's shape: 98-byte records in 100-byte slots, n of them from
// slot `first`.
std::vector<Write> Slots(uint64_t first, uint64_t n) {
  std::vector<Write> writes;
  for (uint64_t i = first; i < first + n; ++i) writes.push_back({i * 100, 98});
  return writes;
}

class BlockedRecordWritesTest : public testing::TestWithParam<WritesCase> {};

TEST_P(BlockedRecordWritesTest, LeaveTheFileAsWritesOneByOneLeaveIt) {
  const WritesCase& c = GetParam();
  test::TempDir dir;
  std::string old(c.old_size, '\0');
  for (size_t i = 0; i < old.size(); ++i) old[i] = static_cast<char>('a' + i % 23);
  test::WriteFile(dir / "direct", old);
  test::WriteFile(dir / "blocked", old);
  {
    RecordFile direct(dir / "direct", RecordFile::Mode::kReadWrite);
    RecordFile file(dir / "blocked", RecordFile::Mode::kReadWrite);
    BlockedRecordWrites blocked(file);
    unsigned char record[BlockedRecordWrites::kBlockSize];
    int k = 0;
    for (const Write& w : c.writes) {
      for (size_t i = 0; i < w.length; ++i) record[i] = static_cast<unsigned char>('0' + (k + i) % 10);
      ++k;
      direct.WriteAt(w.offset, record, w.length);
      blocked.WriteAt(w.offset, record, w.length);
    }
    blocked.Flush();
  }
  const std::string want = test::ReadFile(dir / "direct");
  const std::string got = test::ReadFile(dir / "blocked");
  ASSERT_EQ(got.size(), want.size());
  EXPECT_TRUE(got == want) << "the files differ first at byte "
                           << std::mismatch(got.begin(), got.end(), want.begin()).first - got.begin();
}

constexpr size_t kBlock = BlockedRecordWrites::kBlockSize;

INSTANTIATE_TEST_SUITE_P(
    Shapes, BlockedRecordWritesTest,
    testing::Values(
        WritesCase{"IntoANewFile", 0, Slots(0, 2000)},
        WritesCase{"OverAnOldFileKeepingTheGapBytes", 2000 * 100, Slots(0, 2000)},
        WritesCase{"PastTheOldEnd", 300 * 100 + 50, Slots(0, 2000)},
        WritesCase{"LongerOldFileKeepsItsTail", 5000 * 100, Slots(0, 2000)},
        WritesCase{"StartingFarOut", 1000, Slots(10000, 700)},
        WritesCase{"RecordsOfABlocksLength", 3 * kBlock, {{0, kBlock}, {kBlock, kBlock}, {2 * kBlock + 7, 5}}},
        WritesCase{"AcrossABlockEnd", kBlock, {{kBlock - 3, 10}, {kBlock + 7, 10}}},
        WritesCase{"BackwardsAndOverwritten", 4 * kBlock, {{3 * kBlock, 98}, {10, 98}, {3 * kBlock + 40, 98}, {20, 4}}},
        WritesCase{"NoWrite", 500, {}}),
    [](const testing::TestParamInfo<WritesCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kav
