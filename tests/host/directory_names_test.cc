// The one directory scan: every entry but "." and "..", files and
// directories alike, and nothing at all for a directory that cannot be read.
#include "host/directory_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kav {
namespace {

TEST(DirectoryNames, ListsEveryEntryButDotAndDotDot) {
  test::TempDir dir;
  test::WriteFile(dir / "B.TXT", "b");
  test::WriteFile(dir / "a.txt", "");
  test::WriteFile(dir / ".hidden", "");
  test::MakeDir(dir / "SUB");
  std::vector<std::string> names = DirectoryNames(dir.path()).value();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".hidden", "B.TXT", "SUB", "a.txt"}));
}

TEST(DirectoryNames, AnEmptyDirectoryHasNoNames) {
  test::TempDir dir;
  const auto names = DirectoryNames(dir.path());
  ASSERT_TRUE(names.has_value());
  EXPECT_TRUE(names->empty());
}

TEST(DirectoryNames, AMissingDirectoryOrAFileGivesNothing) {
  test::TempDir dir;
  test::WriteFile(dir / "FILE", "x");
  EXPECT_FALSE(DirectoryNames(dir / "NOWHERE").has_value());
  EXPECT_FALSE(DirectoryNames(dir / "FILE").has_value());
}

}  // namespace
}  // namespace kav
