// The update run's lock on its working directory: one holder at a time, no
// waiting, no file left behind.
#include <filesystem>

#include <gtest/gtest.h>

#include "host/directory_lock.h"
#include "support/expect_failure.h"
#include "support/in_directory.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

TEST(DirectoryLock, ASecondHolderFailsAtOnceUntilTheFirstIsGone) {
  test::TempDir dir;
  test::InDirectory here(dir.path());
  {
    const DirectoryLock first("held");
    EXPECT_FAILURE(DirectoryLock("held"), "cannot lock the working directory: held");
  }
  EXPECT_NO_THROW(DirectoryLock("held"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Another directory is another lock.
TEST(DirectoryLock, EachDirectoryHasItsOwn) {
  test::TempDir a, b;
  std::optional<DirectoryLock> in_a;
  {
    test::InDirectory here(a.path());
    in_a.emplace("held");
  }
  test::InDirectory here(b.path());
  EXPECT_NO_THROW(DirectoryLock("held"));
}

}  // namespace
}  // namespace kav
