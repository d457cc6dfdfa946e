// The rows gathered for a list reach the output whole and in order, in
// writes of exactly one block each but the last, so that every write of a
// new screen starts and ends on the file's block boundaries.
#include "screens/row_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/failure.h"

namespace kav::screen {
namespace {

class WriteLog final : public ByteSink {
 public:
  void Write(std::string_view bytes) override {
    if (fail_at_ == writes.size()) throw Failure("cannot write", "list", "No space left on device");
    writes.push_back(bytes.size());
    whole.append(bytes);
  }
  void FailAt(size_t write) { fail_at_ = write; }
  std::vector<size_t> writes;
  std::string whole;

 private:
  size_t fail_at_ = SIZE_MAX;
};

// A row of `length` bytes, each telling its row and place apart.
std::string Row(size_t n, size_t length) {
  std::string row(length, '.');
  for (size_t i = 0; i < length; ++i) row[i] = static_cast<char>('a' + (n * 7 + i) % 26);
  return row;
}

void Put(RowBlocks& blocks, const std::string& row) {
  char* at = blocks.Room(row.size());
  blocks.Advance(std::copy(row.begin(), row.end(), at));
  blocks.RowDone();
}

TEST(RowBlocksTest, WritesWholeBlocksAndEveryByteInOrder) {
  struct Case {
    const char* what;
    size_t head, rows, shortest, longest;
  };
  for (const Case& c : {Case{"short rows", 37, 20000, 90, 160}, Case{"rows of one length", 0, 9000, 128, 128},
                        Case{"long rows", 5, 300, 3000, 4000}, Case{"less than a block", 10, 20, 50, 60}}) {
    SCOPED_TRACE(c.what);
    WriteLog log;
    std::string expected = std::string(c.head, 'H');
    {
      RowBlocks blocks(log);
      blocks.Append(expected);
      for (size_t n = 0; n < c.rows; ++n) {
        const std::string row = Row(n, c.shortest + n * 31 % (c.longest - c.shortest + 1));
        expected += row;
        Put(blocks, row);
      }
      blocks.Append("END");
      expected += "END";
      blocks.HandOn();
    }
    EXPECT_EQ(log.whole, expected);
    ASSERT_FALSE(log.writes.empty());
    for (size_t i = 0; i + 1 < log.writes.size(); ++i) ASSERT_EQ(log.writes[i], RowBlocks::kBlockSize) << i;
  }
}

// A failed block write is the failure that goes on; nothing of it is
// written a second time when the gatherer is left.
TEST(RowBlocksTest, AFailedBlockIsNotWrittenAgain) {
  WriteLog log;
  log.FailAt(1);
  std::string first_block;
  EXPECT_THROW(
      {
        RowBlocks blocks(log);
        for (size_t n = 0; n < 10000; ++n) Put(blocks, Row(n, 100));
      },
      Failure);
  ASSERT_GE(log.writes.size(), 1u);
  EXPECT_EQ(log.writes[0], RowBlocks::kBlockSize);
  std::string rows;
  for (size_t n = 0; rows.size() < log.whole.size(); ++n) rows += Row(n, 100);
  EXPECT_EQ(log.whole, rows.substr(0, log.whole.size()));
  EXPECT_EQ(log.writes.size(), 1u);
}

}  // namespace
}  // namespace kav::screen
