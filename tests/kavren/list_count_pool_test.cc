// The file lists counted ahead on threads: the results come in the order
// the lists were submitted, each as FileListCount gives it, with the path
// the list was counted at and, for a list that counts no file, whether it
// holds text; a missing list is created only when its turn comes (under
// the name its turn finds), and a failure is raised in its turn.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_list_count.h"
#include "host/failure.h"
#include "kavren/list_count_pool.h"
#include "common/settings.h"
#include "support/expect_failure.h"
#include "support/temp_dir.h"
#include "support/update_board.h"
#include "tools/mkboard/file_list_line.h"

namespace kav {
namespace {

using test::TempDir;

std::string Entries(int n, const std::string& size) {
  std::string text;
  for (int i = 0; i < n; ++i) text += mkboard::FormatRawListLine("F.ZIP", size, "01-02-93", "x") + "\r\n";
  return text;
}

class ListCountPoolTest : public testing::TestWithParam<unsigned> {
 protected:
  const BoardPaths paths_{Settings{}};
};

TEST_P(ListCountPoolTest, GivesEachListsCountsInTheOrderSubmitted) {
  TempDir dir;
  // A long list first, so that later ones are likely done before it.
  std::vector<std::string> paths;
  for (int i = 0; i < 12; ++i) {
    paths.push_back(dir / ("L" + std::to_string(i) + ".LST"));
    test::WriteFile(paths.back(), Entries(i == 0 ? 50000 : i, std::to_string(i + 1)));
  }
  ListCountPool pool(paths_, GetParam());
  for (const std::string& path : paths) pool.Submit(path);
  for (const std::string& path : paths) EXPECT_EQ(pool.TakeOldest().counts, FileListCount(path, DriveMap{})) << path;
  EXPECT_EQ(pool.pending(), 0u);
}

TEST_P(ListCountPoolTest, CreatesAMissingListOnlyInItsTurn) {
  TempDir dir;
  test::WriteFile(dir / "FIRST.LST", Entries(3, "10"));
  ListCountPool pool(paths_, GetParam());
  pool.Submit(dir / "FIRST.LST");
  pool.Submit(dir / "MISSING.LST");
  EXPECT_EQ(pool.TakeOldest().counts, (AreaCounts{3, 30}));
  EXPECT_FALSE(test::Exists(dir / "MISSING.LST"));
  EXPECT_EQ(pool.TakeOldest().counts, (AreaCounts{0, 0}));
  EXPECT_TRUE(test::Exists(dir / "MISSING.LST"));
}

TEST_P(ListCountPoolTest, RaisesAListsFailureInItsTurn) {
  TempDir dir;
  test::MakeDir(dir / "ADIR.LST");
  test::WriteFile(dir / "AFTER.LST", Entries(2, "5"));
  ListCountPool pool(paths_, GetParam());
  pool.Submit(dir / "NOWHERE/X.LST");
  pool.Submit(dir / "ADIR.LST");
  pool.Submit(std::string(80, ' '));
  pool.Submit(dir / "AFTER.LST");
  EXPECT_FAILURE(pool.TakeOldest(), "cannot open " + (dir / "NOWHERE/X.LST") + ": No such file or directory");
  EXPECT_EQ(pool.in_turn(), std::optional<std::string>(dir / "NOWHERE/X.LST"));  // for the failure's cause
  EXPECT_FAILURE(pool.TakeOldest(), "cannot open " + (dir / "ADIR.LST") + ": Is a directory");
  EXPECT_EQ(pool.in_turn(), std::optional<std::string>(dir / "ADIR.LST"));
  EXPECT_EQ(pool.TakeOldest().counts, (AreaCounts{0, 0}));
  EXPECT_EQ(pool.TakeOldest().counts, (AreaCounts{2, 10}));
}

TEST_P(ListCountPoolTest, EndsWithListsNeverTaken) {
  TempDir dir;
  test::WriteFile(dir / "L.LST", Entries(1000, "1"));
  {
    ListCountPool pool(paths_, GetParam());
    for (int i = 0; i < 20; ++i) pool.Submit(dir / "L.LST");
    EXPECT_EQ(pool.TakeOldest().counts, (AreaCounts{1000, 1000}));
  }  // the threads stop and are joined here
}

// The layout warning's question is answered where the list is counted, on
// the same open file: text that counts no file, blanks and line ends only,
// or entries (the question is then not asked).
TEST_P(ListCountPoolTest, TellsWhetherAListThatCountsNoFileHoldsText) {
  TempDir dir;
  test::WriteFile(dir / "OTHER.LST", "FILE.ZIP  12345  1993-01-02  another layout\r\n");
  test::WriteFile(dir / "BLANK.LST", "  \r\n\t\r\n\x1a");
  test::WriteFile(dir / "GOOD.LST", Entries(2, "7"));
  ListCountPool pool(paths_, GetParam());
  for (const char* name : {"OTHER.LST", "BLANK.LST", "GOOD.LST", "NEW.LST"}) pool.Submit(dir / name);
  struct Expected {
    const char* name;
    AreaCounts counts;
    bool has_text;
  } expected[] = {{"OTHER.LST", {0, 0}, true}, {"BLANK.LST", {0, 0}, false}, {"GOOD.LST", {2, 14}, false},
                  {"NEW.LST", {0, 0}, false}};
  for (const Expected& e : expected) {
    const CountedList list = pool.TakeOldest();
    EXPECT_EQ(list.path, std::optional<std::string>(dir / e.name)) << e.name;
    EXPECT_EQ(list.counts, e.counts) << e.name;
    EXPECT_EQ(list.has_text, e.has_text) << e.name;
  }
}

// A list missing when it was read ahead is looked up again in its turn: an
// area before it may have created it under a name of another case, which
// the lookup then finds, so no second list is made beside it.
TEST_P(ListCountPoolTest, LooksAMissingListUpAgainInItsTurn) {
  TempDir dir;
  ListCountPool pool(paths_, GetParam());
  pool.Submit(dir / "NEW.LST");
  pool.Submit(dir / "new.lst");
  EXPECT_EQ(pool.TakeOldest().path, std::optional<std::string>(dir / "NEW.LST"));
  EXPECT_EQ(pool.TakeOldest().path, std::optional<std::string>(dir / "NEW.LST"));
  EXPECT_FALSE(test::Exists(dir / "new.lst"));
}

// Many short lists, which the threads take a batch at a time, with long
// ones among them (each woken for on its own) and missing ones (created in
// their turn), taken as the update takes them: a window kept submitted
// ahead of the list taken.
TEST_P(ListCountPoolTest, KeepsTheOrderWhileShortAndLongListsAlternate) {
  TempDir dir;
  struct Expected {
    std::string path;
    AreaCounts counts;
  };
  std::vector<Expected> lists;
  for (int i = 0; i < 600; ++i) {
    const std::string path = dir / ("A" + std::to_string(i) + ".LST");
    if (i % 37 == 5) {
      lists.push_back({path, {0, 0}});  // missing
      continue;
    }
    const int entries = i % 50 == 0 ? 4000 : 1 + i % 4;  // 4,000 entries are over 64 KiB
    test::WriteFile(path, Entries(entries, std::to_string(i % 9 + 1)));
    lists.push_back({path, {entries, int64_t{entries} * (i % 9 + 1)}});
  }
  ListCountPool pool(paths_, GetParam());
  size_t submitted = 0;
  for (const Expected& e : lists) {
    while (submitted < lists.size() && pool.pending() < pool.ahead()) pool.Submit(lists[submitted++].path);
    const CountedList list = pool.TakeOldest();
    EXPECT_EQ(list.path, std::optional<std::string>(e.path));
    EXPECT_EQ(list.counts, e.counts) << e.path;
    EXPECT_TRUE(test::Exists(e.path)) << e.path;
  }
  EXPECT_EQ(pool.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Threads, ListCountPoolTest, testing::Values(0u, 1u, 2u, 4u, 8u));

}  // namespace
}  // namespace kav
