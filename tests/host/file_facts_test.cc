// The read-only questions a check of the board asks: whether two paths are
// one file, and the working directory, also when it has been removed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/file_facts.h"
#include "host/working_directory.h"
#include "support/expect_failure.h"
#include "support/in_directory.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

TEST(IsSameFile, OnlyForOneFileOrDirectoryReachedTwoWays) {
  test::TempDir dir;
  test::MakeDir(dir / "screens");
  fs::create_directory_symlink("screens", dir / "link");
  test::WriteFile(dir / "a.ans", "x");
  fs::create_hard_link(dir / "a.ans", dir / "b.ans");
  test::WriteFile(dir / "c.ans", "x");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  const struct {
    std::string a, b;
    bool same;
  } cases[] = {
      {dir / "screens", dir / "screens", true},
      {dir / "screens", dir / "link", true},
      {dir / "screens", dir / "screens/../screens/", true},
      {dir / "a.ans", dir / "b.ans", true},
      {dir / "a.ans", dir / "c.ans", false},
      {dir.path(), dir / "screens", false},
      {dir / "fifo", dir / "fifo", false},      // neither a file nor a directory
      {dir / "none", dir / "none", false},      // cannot be examined
      {"", dir.path(), false},                  // an empty path names nothing
  };
  for (const auto& c : cases) EXPECT_EQ(IsSameFile(c.a, c.b), c.same) << c.a << " and " << c.b;
}

TEST(CurrentDirectory, IsTheAbsolutePathOrAFailureOnceRemoved) {
  test::TempDir dir;
  test::MakeDir(dir / "gone");
  test::InDirectory in(dir / "gone");
  EXPECT_EQ(CurrentDirectory(), fs::canonical(dir / "gone").string());
  ASSERT_EQ(::rmdir((dir / "gone").c_str()), 0);
  EXPECT_FAILURE(CurrentDirectory(), "cannot read the working directory: No such file or directory");
  EXPECT_EQ(WorkingDirectory(), ".");  // what a check of the board reports then
}

}  // namespace
}  // namespace kav
