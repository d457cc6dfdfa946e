// RunUpdate called directly, with a console in terminal mode: the exact
// colours, cursor places and texts of the update screen.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/settings.h"
#include "host/console.h"
#include "host/failure.h"
#include "kavren/cache_replacement.h"
#include "kavren/update_run.h"
#include "support/ansi_bytes.h"
#include "support/expect_failure.h"
#include "support/string_sink.h"
#include "support/temp_dir.h"
#include "support/update_board.h"

namespace kav {
namespace {

using test::StringSink;


Settings BoardSettings(const test::UpdateBoard& board) {
  Settings settings;
  settings.bbs_data_dir = "C:\\TRIBBS";
  settings.cd_dir_listing = "YES";
  settings.map.AddLine("C:=" + (board / "C"));
  return settings;
}

TEST(RunUpdateTest, ATerminalShowsTheHeaderAndEachProgressLineInPlace) {
  test::UpdateBoard board;
  board.WriteConferences({{.name = "General"}, {.name = "Second"}});
  board.WriteAreas({{.name = "Utilities", .list = "C:\\UTIL.LST"}});
  StringSink sink;
  Console console(sink, ConsoleMode::kTerminal);
  {
    test::InDirectory in(board.dir());
    RunUpdate(false, BoardSettings(board), console);
  }
  EXPECT_EQ(sink.bytes(),
            ESC "[2J" ESC "[H"
            ESC "[93m" "KAV-REN " ESC "[97m" "3.0\n"
            ESC "[96m" "Updating File & Message Area Data...\n"
            ESC "[10;2H" ESC "[34m" "KAVREN Updating MESSAGE Conference # " ESC "[36m" " 1  \n"
            ESC "[10;2H" ESC "[34m" "KAVREN Updating MESSAGE Conference # " ESC "[36m" " 2  \n"
            ESC "[11;11H" ESC "[34m" "KAVREN updating FILE Area # " ESC "[36m" " 1  \n");
}

TEST(RunUpdateTest, AFailureIsThrownAndRemovesTheNewCopies) {
  test::UpdateBoard board;
  board.WriteAreas({{.name = "Utilities", .list = "C:\\NOWHERE\\UTIL.LST"}});
  StringSink sink;
  Console console(sink, ConsoleMode::kPlain);
  test::InDirectory in(board.dir());
  EXPECT_FAILURE(RunUpdate(false, BoardSettings(board), console),
                 "cannot open " + (board / "C/NOWHERE/UTIL.LST") + ": No such file or directory");
  EXPECT_EQ(test::TemporariesIn("."), std::vector<std::string>{});  // the caches' copies removed
  EXPECT_FALSE(test::Exists("filearea.krd"));  // never there, and not made
}

// A read-only cache is still replaced by its owner: the copy takes the old
// cache's mode only once its records are written. Run as root, the child
// takes another user's identity, since root writes any file.
TEST(CacheReplacementTest, AReadOnlyCacheIsReplacedByItsOwnerAndStaysReadOnly) {
  test::TempDir dir;
  const std::string cache = dir / "filearea.krd";
  test::WriteFile(cache, "old records");
  ASSERT_EQ(::chmod(cache.c_str(), 0444), 0);
  constexpr uid_t kNobody = 65534;
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(cache.c_str(), kNobody, kNobody), 0);
  }
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
    try {
      CacheReplacement replacement(cache);
      const unsigned char record[] = {'n', 'e', 'w'};
      replacement.records().WriteAt(0, record, sizeof record);
      replacement.Commit();
    } catch (const Failure&) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(test::ReadFile(cache), "new records");
  struct stat st;
  ASSERT_EQ(::stat(cache.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
}

}  // namespace
}  // namespace kav
