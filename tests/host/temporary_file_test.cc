// The new files that replace a target whole: their names, their mode, their
// removal on every way out (a signal's end included), and links at the
// target's name.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dos/wildcard.h"
#include "host/failure.h"
#include "host/live_temporaries.h"
#include "host/replacement_file.h"
#include "host/temporary_file.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Sets the umask for one scope.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(::umask(mask)) {}
  ~Umask() { ::umask(old_); }

 private:
  mode_t old_;
};

TEST(TemporaryFile, ANameThatNoDeletionPatternMatchesInTheTargetsDirectory) {
  TempDir dir;
  TemporaryFile a(dir / "msgall.ans", 0666), b(dir / "msgall.ans", 0666);
  EXPECT_NE(a.path(), b.path());
  for (const TemporaryFile* file : {&a, &b}) {
    EXPECT_EQ(DirectoryOf(file->path()), dir.path());
    const std::string name = fs::path(file->path()).filename().string();
    for (const char* pattern : {"msgall.*", "dirsall.*", "msg*.*", "dirs*.*"})
      EXPECT_FALSE(WildcardMatch(pattern, name)) << pattern << " matches " << name;
  }
}

TEST(ReplacementFile, TheNewFileHasTheModeOfAPlainCreate) {
  TempDir dir;
  WriteFile(dir / "msgall.ans", "old");
  ASSERT_EQ(::chmod((dir / "msgall.ans").c_str(), 0600), 0);
  for (mode_t mask : {022, 027, 0}) {
    SCOPED_TRACE(mask);
    Umask umask(mask);
    ReplacementFile file(dir / "msgall.ans", ReplacementFile::Durability::kFlushed);
    file.out().Write("new");
    file.Commit();
    struct stat st;
    ASSERT_EQ(::stat((dir / "msgall.ans").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
  }
}

// The registry holds a temporary exactly while it may be left behind.
TEST(ReplacementFile, LiveOnlyUntilCommittedOrAbandoned) {
  TempDir dir;
  const int before = LiveTemporaryCount();
  {
    ReplacementFile abandoned(dir / "dirs10.ans");
    abandoned.out().Write("half");
    EXPECT_EQ(LiveTemporaryCount(), before + 1);
  }
  EXPECT_EQ(LiveTemporaryCount(), before);
  EXPECT_EQ(test::EntryNames(dir.path()), std::vector<std::string>{});
  ReplacementFile kept(dir / "dirs10.ans");
  kept.out().Write("whole");
  kept.Commit();
  EXPECT_EQ(LiveTemporaryCount(), before);
  EXPECT_EQ(test::EntryNames(dir.path()), std::vector<std::string>{"dirs10.ans"});
  EXPECT_EQ(ReadFile(dir / "dirs10.ans"), "whole");
}

// A link at the target's name is replaced by the new file; whatever it
// pointed to, dangling or not, is never touched.
TEST(ReplacementFile, ALinkAtTheTargetIsReplacedNotFollowed) {
  TempDir dir;
  WriteFile(dir / "victim", "keep");
  for (const std::string& to : {dir / "victim", dir / "nowhere"}) {
    fs::remove(dir / "msgall.ans");
    fs::create_symlink(to, dir / "msgall.ans");
    ReplacementFile file(dir / "msgall.ans");
    file.out().Write("screen");
    file.Commit();
    EXPECT_FALSE(fs::is_symlink(dir / "msgall.ans"));
    EXPECT_EQ(ReadFile(dir / "msgall.ans"), "screen");
  }
  EXPECT_EQ(ReadFile(dir / "victim"), "keep");
  EXPECT_FALSE(fs::exists(dir / "nowhere"));
}

TEST(ReplacementFile, ACommitThatCannotRenameLeavesTheTargetAndNoTemporary) {
  TempDir dir;
  fs::create_directory(dir / "msgall.ans");
  ReplacementFile file(dir / "msgall.ans");
  file.out().Write("screen");
  EXPECT_THROW(file.Commit(), Failure);
  EXPECT_TRUE(fs::is_directory(dir / "msgall.ans"));
  EXPECT_EQ(test::EntryNames(dir.path()), std::vector<std::string>{"msgall.ans"});
}

// SIGTERM, SIGHUP and SIGINT remove the live temporaries, then end the
// process by the same signal. Shown in a child, which the signal ends.
TEST(SignalEnd, EachEndingSignalRemovesTheLiveTemporaries) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(sig);
    TempDir dir;
    WriteFile(dir / "msgall.ans", "old");
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::signal(sig, SIG_DFL);
      ReplacementFile first(dir / "msgall.ans"), second(dir / "dirsall.ans");
      first.out().Write("half");
      first.out().Flush();
      ::raise(sig);
      ::_exit(3);  // not reached: the signal ends the child
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_EQ(test::EntryNames(dir.path()), std::vector<std::string>{"msgall.ans"});
    EXPECT_EQ(ReadFile(dir / "msgall.ans"), "old");
  }
}

}  // namespace
}  // namespace kav
