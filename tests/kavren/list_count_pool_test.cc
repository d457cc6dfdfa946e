// The file lists counted ahead on threads: the results come in the order
// the lists were submitted, each as FileListCount gives it; a missing list
// is created only when its turn comes, and a failure is raised in its turn.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_list_count.h"
#include "host/failure.h"
#include "kavren/list_count_pool.h"
#include "support/expect_failure.h"
#include "support/temp_dir.h"
#include "support/update_board.h"

namespace kav {
namespace {

using test::TempDir;

std::string Entries(int n, const std::string& size) {
  std::string text;
  for (int i = 0; i < n; ++i) text += test::ListLine("F.ZIP", size, "01-02-93", "x") + "\r\n";
  return text;
}

class ListCountPoolTest : public testing::TestWithParam<unsigned> {};

TEST_P(ListCountPoolTest, GivesEachListsCountsInTheOrderSubmitted) {
  TempDir dir;
  // A long list first, so that later ones are likely done before it.
  std::vector<std::string> paths;
  for (int i = 0; i < 12; ++i) {
    paths.push_back(dir / ("L" + std::to_string(i) + ".LST"));
    test::WriteFile(paths.back(), Entries(i == 0 ? 50000 : i, std::to_string(i + 1)));
  }
  ListCountPool pool(DriveMap{}, GetParam());
  for (const std::string& path : paths) pool.Submit(path);
  for (const std::string& path : paths) EXPECT_EQ(pool.TakeOldest(), FileListCount(path, DriveMap{})) << path;
  EXPECT_EQ(pool.pending(), 0u);
}

TEST_P(ListCountPoolTest, CreatesAMissingListOnlyInItsTurn) {
  TempDir dir;
  test::WriteFile(dir / "FIRST.LST", Entries(3, "10"));
  ListCountPool pool(DriveMap{}, GetParam());
  pool.Submit(dir / "FIRST.LST");
  pool.Submit(dir / "MISSING.LST");
  EXPECT_EQ(pool.TakeOldest(), (AreaCounts{3, 30}));
  EXPECT_FALSE(test::Exists(dir / "MISSING.LST"));
  EXPECT_EQ(pool.TakeOldest(), (AreaCounts{0, 0}));
  EXPECT_TRUE(test::Exists(dir / "MISSING.LST"));
}

TEST_P(ListCountPoolTest, RaisesAListsFailureInItsTurn) {
  TempDir dir;
  test::MakeDir(dir / "ADIR.LST");
  test::WriteFile(dir / "AFTER.LST", Entries(2, "5"));
  ListCountPool pool(DriveMap{}, GetParam());
  pool.Submit(dir / "NOWHERE/X.LST");
  pool.Submit(dir / "ADIR.LST");
  pool.Submit(std::string(80, ' '));
  pool.Submit(dir / "AFTER.LST");
  EXPECT_FAILURE(pool.TakeOldest(), "cannot open " + (dir / "NOWHERE/X.LST") + ": No such file or directory");
  EXPECT_FAILURE(pool.TakeOldest(), "cannot open " + (dir / "ADIR.LST") + ": Is a directory");
  EXPECT_EQ(pool.TakeOldest(), (AreaCounts{0, 0}));
  EXPECT_EQ(pool.TakeOldest(), (AreaCounts{2, 10}));
}

TEST_P(ListCountPoolTest, EndsWithListsNeverTaken) {
  TempDir dir;
  test::WriteFile(dir / "L.LST", Entries(1000, "1"));
  {
    ListCountPool pool(DriveMap{}, GetParam());
    for (int i = 0; i < 20; ++i) pool.Submit(dir / "L.LST");
    EXPECT_EQ(pool.TakeOldest(), (AreaCounts{1000, 1000}));
  }  // the threads stop and are joined here
}

INSTANTIATE_TEST_SUITE_P(Threads, ListCountPoolTest, testing::Values(0u, 1u, 2u, 4u));

}  // namespace
}  // namespace kav
