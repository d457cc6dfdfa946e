// Work blocks given back are handed out again in the same thread, so one
// list after another touches the same pages; each thread keeps its own.
#include "host/work_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace kav {
namespace {

TEST(WorkBlockTest, ABlockGivenBackIsTheNextOneTaken) {
  char* first = nullptr;
  {
    WorkBlock block;
    first = block.data();
    std::memset(block.data(), 'x', WorkBlock::kSize);
  }
  WorkBlock again;
  EXPECT_EQ(again.data(), first);
  EXPECT_EQ(again.data()[WorkBlock::kSize - 1], 'x');
}

TEST(WorkBlockTest, BlocksHeldAtOnceAreDistinctAndAllUsable) {
  std::vector<std::unique_ptr<WorkBlock>> held;
  std::set<char*> seen;
  for (int i = 0; i < 9; ++i) {
    held.push_back(std::make_unique<WorkBlock>());
    std::memset(held.back()->data(), i, WorkBlock::kSize);
    seen.insert(held.back()->data());
  }
  EXPECT_EQ(seen.size(), held.size());
  held.clear();  // more than are kept: the rest are freed (the leak check sees it)
  WorkBlock next;
  EXPECT_TRUE(seen.count(next.data()) == 1);
}

TEST(WorkBlockTest, AnotherThreadDoesNotTakeThisThreadsBlocks) {
  char* mine = nullptr;
  {
    WorkBlock block;
    mine = block.data();
  }
  char* theirs = nullptr;
  std::thread([&] {
    WorkBlock block;
    theirs = block.data();
  }).join();
  EXPECT_NE(theirs, mine);
  WorkBlock again;
  EXPECT_EQ(again.data(), mine);
}

}  // namespace
}  // namespace kav
