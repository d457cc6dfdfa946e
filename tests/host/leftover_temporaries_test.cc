// What killed runs leave: which entries of the temporaries' shape a run
// removes from a directory it writes into (a regular file no run holds,
// older than a minute) and which it spares (one another process holds, a
// young one, a link, a directory, a FIFO, a name of another shape), what
// krcheck is told about them, and the hold each live temporary keeps.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/leftover_temporaries.h"
#include "host/replacement_file.h"
#include "host/temporary_file.h"
#include "support/file_stamp.h"
#include "support/held_file.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

using test::TempDir;

const time_t kTwoMinutesAgo = std::time(nullptr) - 120;

enum class Kind { kFile, kLink, kDirectory, kFifo };

struct Entry {
  const char* name;
  Kind kind;
  bool old;
  bool held;
  bool removed;  // by the next run that writes into the directory
};

// A killed run's leftover among everything that must stay.
const Entry kEntries[] = {
    {".kavren-Old001.tmp", Kind::kFile, true, false, true},
    {".kavren-.tmp", Kind::kFile, true, false, true},
    {".kavren-New001.tmp", Kind::kFile, false, false, false},
    {".kavren-Held01.tmp", Kind::kFile, true, true, false},
    {".kavren-Link01.tmp", Kind::kLink, true, false, false},
    {".kavren-Dir001.tmp", Kind::kDirectory, true, false, false},
    {".kavren-Fifo01.tmp", Kind::kFifo, true, false, false},
    {".KAVREN-OLD002.TMP", Kind::kFile, true, false, false},
    {"kavren-Old003.tmp", Kind::kFile, true, false, false},
    {".kavren-Old004.tmp.bak", Kind::kFile, true, false, false},
};

class LeftoverTest : public testing::Test {
 protected:
  LeftoverTest() {
    ForgetLeftoverSweeps();
    test::WriteFile(dir_ / "target", "a sysop's file");
    for (const Entry& e : kEntries) Plant(e);
  }
  ~LeftoverTest() override { ForgetLeftoverSweeps(); }

  void Plant(const Entry& e) {
    const std::string path = dir_ / e.name;
    switch (e.kind) {
      case Kind::kFile:
        test::WriteFile(path, std::string(100, 'x'));
        break;
      case Kind::kLink:
        ASSERT_EQ(::symlink((dir_ / "target").c_str(), path.c_str()), 0);
        break;
      case Kind::kDirectory:
        test::MakeDir(path);
        break;
      case Kind::kFifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
    }
    if (e.old && e.kind != Kind::kLink) test::SetFileTime(path, kTwoMinutesAgo);
    if (e.held) held_.push_back(std::make_unique<test::HeldFile>(path));
  }

  void ExpectOnlyLeftoversRemoved() {
    for (const Entry& e : kEntries) {
      struct stat st;
      EXPECT_EQ(::lstat((dir_ / e.name).c_str(), &st) == 0, !e.removed) << e.name;
    }
    EXPECT_EQ(test::ReadFile(dir_ / "target"), "a sysop's file");
  }

  TempDir dir_;
  std::vector<std::unique_ptr<test::HeldFile>> held_;
};

TEST_F(LeftoverTest, ARunRemovesWhatNoRunHoldsAndIsOlderThanAMinute) {
  RemoveLeftoverTemporaries(dir_.path());
  ExpectOnlyLeftoversRemoved();
}

// Once the holder is gone (its run killed), the file is a leftover too.
TEST_F(LeftoverTest, AHeldTemporaryIsALeftoverOnceItsHolderIsGone) {
  held_.clear();
  RemoveLeftoverTemporaries(dir_.path());
  EXPECT_FALSE(test::Exists(dir_ / ".kavren-Held01.tmp"));
  EXPECT_TRUE(test::Exists(dir_ / ".kavren-New001.tmp"));
}

// The first temporary made in a directory clears it, the screens' and the
// caches' alike; the directory is cleared once per run.
TEST_F(LeftoverTest, TheFirstTemporaryInADirectoryClearsItOnce) {
  {
    ReplacementFile screen(dir_ / "msgall.ans", ReplacementFile::Durability::kFlushed);
    screen.out().Write("screen");
    screen.Commit();
  }
  ExpectOnlyLeftoversRemoved();
  test::WriteFile(dir_ / ".kavren-Late01.tmp", "");
  test::SetFileTime(dir_ / ".kavren-Late01.tmp", kTwoMinutesAgo);
  TemporaryFile second(dir_ / "dirsall.ans", 0666);
  EXPECT_TRUE(test::Exists(dir_ / ".kavren-Late01.tmp")) << "a second clearing in the same run";
  ForgetLeftoverSweeps();  // the next run
  TemporaryFile next(dir_ / "dirsall.ans", 0666);
  EXPECT_FALSE(test::Exists(dir_ / ".kavren-Late01.tmp"));
}

// A relative directory, with or without a trailing slash, is cleared like
// an absolute one.
TEST_F(LeftoverTest, TheWorkingDirectoryByEverySpelling) {
  for (const char* spelling : {"", ".", "./"}) {
    SCOPED_TRACE(spelling);
    test::WriteFile(dir_ / ".kavren-Cwd001.tmp", "");
    test::SetFileTime(dir_ / ".kavren-Cwd001.tmp", kTwoMinutesAgo);
    const std::string here = std::filesystem::current_path().string();
    std::filesystem::current_path(dir_.path());
    ForgetLeftoverSweeps();
    RemoveLeftoverTemporaries(spelling);
    std::filesystem::current_path(here);
    EXPECT_FALSE(test::Exists(dir_ / ".kavren-Cwd001.tmp"));
  }
  ExpectOnlyLeftoversRemoved();
}

// krcheck's view: the regular files of the shape, each with its size and
// whether the next run removes it; nothing is removed by looking.
TEST_F(LeftoverTest, FindNamesTheTemporariesAndRemovesNothing) {
  const std::vector<FoundTemporary> found = FindTemporaries(dir_.path());
  std::vector<std::string> names, leftovers;
  for (const FoundTemporary& t : found) {
    names.push_back(t.name);
    EXPECT_EQ(t.size, 100u) << t.name;
    if (t.leftover) leftovers.push_back(t.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{".kavren-.tmp", ".kavren-Held01.tmp", ".kavren-New001.tmp",
                                             ".kavren-Old001.tmp"}));
  EXPECT_EQ(leftovers, (std::vector<std::string>{".kavren-.tmp", ".kavren-Old001.tmp"}));
  for (const Entry& e : kEntries) EXPECT_TRUE(std::filesystem::symlink_status(dir_ / e.name).type() !=
                                              std::filesystem::file_type::not_found)
                                      << e.name;
  // Looking took no hold: a run can still clear them.
  RemoveLeftoverTemporaries(dir_.path());
  ExpectOnlyLeftoversRemoved();
}

// A live temporary is held from its creation: another process cannot lock
// it, so another run spares it however long it has gone unwritten.
TEST(LiveTemporary, IsHeldUntilItIsRenamedOrRemoved) {
  TempDir dir;
  ForgetLeftoverSweeps();
  auto live = std::make_unique<TemporaryFile>(dir / "mconf.kav", 0666);
  const std::string path = live->path();
  const int other = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(errno, EWOULDBLOCK);
  test::SetFileTime(path, kTwoMinutesAgo);
  ForgetLeftoverSweeps();  // another run writing into the directory
  RemoveLeftoverTemporaries(dir.path());
  EXPECT_TRUE(test::Exists(path));
  live->Commit(false);
  EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "the hold ends with the rename";
  ::close(other);
  EXPECT_TRUE(test::Exists(dir / "mconf.kav"));
  EXPECT_FALSE(test::Exists(path));
  ForgetLeftoverSweeps();
}

}  // namespace
}  // namespace kav
