// What another local user can plant at a cache's name in a working
// directory open to others, and runs started with standard descriptors
// closed. An update run starts a new cache only from a regular file at the
// name, never through a link, and gives it no more than the old file's read
// and write bits; a caller run or krlv reads a dangling link as a missing
// cache; and no console text or warning ever lands in a cache or a screen.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/exec_program.h"
#include "support/host_record_bytes.h"
#include "support/run_program.h"
#include "support/safety_board.h"
#include "support/temp_dir.h"

namespace kav::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kCaches[] = {"messconf.krd", "filearea.krd"};

// The permission bits of `path` itself (a link is not followed).
unsigned ModeOf(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

// Sets the umask for one scope; the runs started in it inherit it.
class Umask {
 public:
  explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
  ~Umask() { ::umask(saved_); }

 private:
  mode_t saved_;
};

class CacheSafetyTest : public ::testing::Test {
 protected:
  CacheSafetyTest() : board_(6) {
    node_ = board_.AddNode("node", 50);
    WriteFile(board_ / "private", "the updater's secret");
    ::chmod((board_ / "private").c_str(), 0600);
  }
  std::string Cache(const char* name) const { return node_ + "/" + name; }
  std::string Screen(const std::string& name) const { return board_.screens() + "/" + name; }
  ProgramResult Run(const std::string& program, const std::vector<std::string>& args) const {
    return RunProgram(program, args, node_, "x");
  }
  // Both caches as an update run writes them from no old cache at all.
  std::vector<std::string> FreshCaches() {
    for (const char* name : kCaches) fs::remove(Cache(name));
    EXPECT_EQ(Run(KAVREN_BIN, {"UPDATE"}).status, 0);
    std::vector<std::string> caches;
    for (const char* name : kCaches) caches.push_back(ReadFile(Cache(name)));
    return caches;
  }

  SafetyBoard board_;
  std::string node_;
};

// Whatever mode bits the old cache had, the new one keeps its read and
// write bits alone, exactly, whatever the umask; with no old cache it has
// 0666 less the umask. The records the run does not write keep their bytes.
TEST_F(CacheSafetyTest, ANewCacheHasOnlyTheOldCachesReadAndWriteBits) {
  const struct {
    const char* what;
    int old_mode;  // -1: no old cache
    mode_t umask;
    unsigned want;
  } cases[] = {
      {"set-user-ID and set-group-ID program", 06755, 022, 0644},
      {"sticky, everything open", 01777, 022, 0666},
      {"executable by the group", 0670, 022, 0660},
      {"private", 0600, 0, 0600},
      {"open to all, beyond the umask", 0666, 077, 0666},
      {"no group bits", 0604, 022, 0604},
      {"none", -1, 027, 0640},
  };
  const std::string tail(7 * 100, '\x7f');  // beyond the six records of either cache
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : kCaches) {
      fs::remove(Cache(name));
      if (c.old_mode < 0) continue;
      WriteFile(Cache(name), tail);
      ASSERT_EQ(::chmod(Cache(name).c_str(), static_cast<mode_t>(c.old_mode)), 0);
    }
    {
      const Umask mask(c.umask);
      const ProgramResult r = Run(KAVREN_BIN, {"UPDATE"});
      ASSERT_EQ(r.status, 0) << r.err;
    }
    for (const char* name : kCaches) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Cache(name))));
      EXPECT_EQ(ModeOf(Cache(name)), c.want) << std::oct << ModeOf(Cache(name));
      const std::string cache = ReadFile(Cache(name));
      if (c.old_mode >= 0) {
        ASSERT_EQ(cache.size(), tail.size());
        EXPECT_EQ(cache.substr(600), tail.substr(600)) << "records beyond the count keep their bytes";
      }
    }
    EXPECT_THAT(TemporariesIn(node_), IsEmpty());
  }
}

// Run by root over a set-ID program that another user planted as the old
// cache: the new cache is root's, and no program.
TEST_F(CacheSafetyTest, RunAsRootAPlantedSetIdProgramComesOutAsAPlainFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root: the planted file must belong to another user";
  ASSERT_EQ(::chmod(node_.c_str(), 01777), 0);  // a directory others may write
  const std::string program = ReadFile("/bin/true");
  ASSERT_FALSE(program.empty());
  WriteFile(Cache("messconf.krd"), program);
  ASSERT_EQ(::chown(Cache("messconf.krd").c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(Cache("messconf.krd").c_str(), 06755), 0);
  ASSERT_EQ(ModeOf(Cache("messconf.krd")), 06755u);

  const ProgramResult r = Run(KAVREN_BIN, {"UPDATE"});
  ASSERT_EQ(r.status, 0) << r.err;
  struct stat st;
  ASSERT_EQ(::lstat(Cache("messconf.krd").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(st.st_mode & 07777, 0644u) << std::oct << (st.st_mode & 07777);
  EXPECT_EQ(st.st_mode & 07111, 0u) << "no set-ID, sticky or execute bit";
}

// A link at a cache's name, to a file of the updater's or to nowhere, is no
// old cache: the run starts empty, exactly as from a missing cache, the
// rename replaces the link with a regular file, and what it pointed to is
// neither read into the cache nor changed nor created.
TEST_F(CacheSafetyTest, ALinkAtACachesNameGivesAnEmptyStartAndIsReplaced) {
  const std::vector<std::string> fresh = FreshCaches();
  const struct {
    const char* what;
    std::string target;
  } cases[] = {
      {"to a private file", board_ / "private"},
      {"dangling", board_ / "nowhere"},
      {"to itself", "messconf.krd"},  // a loop for messconf.krd; filearea.krd names it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : kCaches) {
      fs::remove(Cache(name));
      fs::create_symlink(c.target, Cache(name));
    }
    {
      const Umask mask(022);
      const ProgramResult r = Run(KAVREN_BIN, {"UPDATE"});
      ASSERT_EQ(r.status, 0) << r.err;
    }
    for (size_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(kCaches[i]);
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Cache(kCaches[i]))));
      EXPECT_EQ(ReadFile(Cache(kCaches[i])), fresh[i]);
      EXPECT_EQ(ModeOf(Cache(kCaches[i])), 0644u) << std::oct << ModeOf(Cache(kCaches[i]));
    }
    EXPECT_EQ(ReadFile(board_ / "private"), "the updater's secret");
    EXPECT_EQ(ModeOf(board_ / "private"), 0600u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(board_ / "nowhere")));
    EXPECT_THAT(TemporariesIn(node_), IsEmpty());
  }
}

// A directory at a cache's name is no cache: the update run ends in the
// failure exit and leaves it.
TEST_F(CacheSafetyTest, ADirectoryAtACachesNameEndsTheUpdateRun) {
  fs::remove(Cache("filearea.krd"));
  fs::create_directory(Cache("filearea.krd"));
  const ProgramResult r = Run(KAVREN_BIN, {"UPDATE"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("filearea.krd: Is a directory"));
  EXPECT_TRUE(fs::is_directory(Cache("filearea.krd")));
  EXPECT_THAT(TemporariesIn(node_), IsEmpty());
}

// The list runs read a cache through a link like any input; a dangling link
// reads as a missing cache (every record zeros) and is left as it is.
TEST_F(CacheSafetyTest, ListRunsReadThroughALinkAndADanglingLinkAsAMissingCache) {
  FreshCaches();
  const struct {
    const char* what;
    std::string program;
    std::vector<std::string> args;
    std::vector<std::string> screens;
  } runs[] = {
      {"caller run", KAVREN_BIN, {}, {"msgall.ans", "dirsall.ans"}},
      {"krlv", KRLV_BIN, {"10"}, {"msg10.ans", "dirs10.ans"}},
  };
  fs::create_directory(board_ / "kept");
  for (const auto& run : runs) {
    SCOPED_TRACE(run.what);
    // The screens from the real caches, and from none.
    auto screens = [&] {
      const ProgramResult r = Run(run.program, run.args);
      EXPECT_EQ(r.status, 0) << r.err;
      std::vector<std::string> bytes;
      for (const std::string& name : run.screens) bytes.push_back(ReadFile(Screen(name)));
      return bytes;
    };
    const std::vector<std::string> with_caches = screens();
    for (const char* name : kCaches) fs::rename(Cache(name), board_ / ("kept/" + std::string(name)));
    const std::vector<std::string> without = screens();
    ASSERT_NE(with_caches, without);

    for (const char* name : kCaches) {
      fs::remove(Cache(name));
      fs::create_symlink(board_ / ("kept/" + std::string(name)), Cache(name));
    }
    EXPECT_EQ(screens(), with_caches) << "read through the links";
    for (const char* name : kCaches) {
      fs::remove(Cache(name));
      fs::create_symlink(board_ / "nowhere", Cache(name));
    }
    EXPECT_EQ(screens(), without) << "dangling links read as missing caches";
    for (const char* name : kCaches) {
      EXPECT_TRUE(fs::is_symlink(Cache(name))) << name;
      fs::remove(Cache(name));
      fs::rename(board_ / ("kept/" + std::string(name)), Cache(name));
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(board_ / "nowhere")));
  }
}

// A loop of links at a cache's name is no missing cache: it cannot be
// examined, and every list run ends in the failure exit naming it, the
// lists written --into a directory (which create no cache) too.
TEST_F(CacheSafetyTest, ALoopOfLinksAtACachesNameIsTheFailureExitOfEveryListRun) {
  FreshCaches();
  fs::remove(Cache("messconf.krd"));
  fs::create_symlink(Cache("messconf.krd"), Cache("messconf.krd"));
  const struct {
    const char* what;
    std::string program;
    std::vector<std::string> args;
  } runs[] = {
      {"caller run", KAVREN_BIN, {}},
      {"krlv", KRLV_BIN, {"10"}},
      {"lists into", KAVREN_BIN, {"--as", "1", "--level", "10", "--into", board_.screens()}},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.what);
    const ProgramResult r = Run(run.program, run.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("messconf.krd: Too many levels of symbolic links"));
    EXPECT_TRUE(fs::is_symlink(Cache("messconf.krd")));
  }
}

// A dangling link at an area's ListPath stays the failure exit, with a cause
// that names the area and the link; nothing is created through it.
TEST_F(CacheSafetyTest, ADanglingLinkAtAFileListEndsTheUpdateNamingTheArea) {
  const std::string list = board_.lists() + "/L00003.LST";
  fs::remove(list);
  fs::create_symlink(board_ / "nowhere", list);
  const ProgramResult r = Run(KAVREN_BIN, {"UPDATE"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("cannot open " + list + ": the file list of area 3 \"AREA 3\" is a dangling "
                               "symbolic link"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(board_ / "nowhere")));
  EXPECT_TRUE(fs::is_symlink(list));
}

// Runs `program` in `cwd` with the descriptors in `closed` closed and the
// others open: standard input on /dev/null, output and error into files in
// `scratch`. Returns the exit status.
int RunWithClosed(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                  const std::vector<int>& closed, const std::string& scratch) {
  RequireBuilt(program);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open((scratch + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open((scratch + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) ::_exit(125);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    for (int fd : {in, out, err})
      if (fd > 2) ::close(fd);
    for (int fd : closed) ::close(fd);
    ExecProgram(program, args, cwd, false);
  }
  return WaitForProgram(pid);
}

// Every file under `dir` that holds `text`.
std::vector<std::string> FilesHolding(const std::string& dir, const std::string& text) {
  std::vector<std::string> found;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && ReadFile(e.path().string()).find(text) != std::string::npos)
      found.push_back(e.path().string());
  return found;
}

// With standard descriptors closed, no file a run opens takes their place:
// the caches and screens are byte for byte those of a run with all three
// open, and neither a progress line nor a warning is in any file. The board
// has areas enough that the console's buffer is written out mid-run.
TEST(StandardDescriptorsTest, ClosedStandardDescriptorsNeverCarryTextIntoAFile) {
  SafetyBoard board_(1500, 1);
  const std::string node_ = board_.AddNode("node", 50);
  auto Cache = [&](const char* name) { return node_ + "/" + name; };
  auto Screen = [&](const char* name) { return board_.screens() + "/" + name; };
  // Area 2's list has lines in another layout: the update run warns. The
  // caller, user 1, lies beyond an empty USERS.SUP: the caller run warns.
  WriteFile(board_.lists() + "/L00002.LST", "a list in some other layout\r\n");
  TempDir scratch;
  const struct {
    const char* what;
    std::string program;
    std::vector<std::string> args;
    std::vector<std::string> outputs;  // compared with the run with all open
    std::string console_text;          // what the run writes to standard output
    bool warns;
  } runs[] = {
      {"update", KAVREN_BIN, {"UPDATE"}, {Cache("messconf.krd"), Cache("filearea.krd")}, "Updating", true},
      {"caller", KAVREN_BIN, {}, {Screen("msgall.ans"), Screen("dirsall.ans")}, "Conference", true},
      {"krlv", KRLV_BIN, {"10"}, {Screen("msg10.ans"), Screen("dirs10.ans")}, "Conference", false},
  };
  const std::vector<std::vector<int>> closings = {{0}, {1}, {2}, {0, 1}, {1, 2}, {0, 2}, {0, 1, 2}};
  // Each run starts from the caches of a normal update, so that what one
  // run did to them is never seen by the next.
  ASSERT_EQ(RunWithClosed(KAVREN_BIN, {"UPDATE"}, node_, {}, scratch.path()), 0);
  std::vector<std::string> caches;
  for (const char* name : kCaches) caches.push_back(ReadFile(Cache(name)));
  auto restore_caches = [&] {
    for (size_t i = 0; i < caches.size(); ++i) WriteFile(Cache(kCaches[i]), caches[i]);
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.what);
    restore_caches();
    ASSERT_EQ(RunWithClosed(run.program, run.args, node_, {}, scratch.path()), 0) << ReadFile(scratch / "err");
    const std::string warning = ReadFile(scratch / "err");
    ASSERT_EQ(warning.find("warning") != std::string::npos, run.warns) << warning;
    ASSERT_THAT(ReadFile(scratch / "out"), HasSubstr(run.console_text));
    const std::string warning_text = run.warns ? warning.substr(warning.find("warning"), 20) : run.console_text;
    std::vector<std::string> expected;
    for (const std::string& path : run.outputs) expected.push_back(ReadFile(path));

    for (const std::vector<int>& closed : closings) {
      std::string which;
      for (int fd : closed) which += std::to_string(fd) + " ";
      SCOPED_TRACE("closed: " + which);
      // The update starts from whole old caches, so that text written at a
      // descriptor's offset would land past the records.
      restore_caches();
      EXPECT_EQ(RunWithClosed(run.program, run.args, node_, closed, scratch.path()), 0);
      for (size_t i = 0; i < run.outputs.size(); ++i)
        EXPECT_EQ(ReadFile(run.outputs[i]), expected[i]) << run.outputs[i];
      for (const std::string& text : {run.console_text, warning_text, std::string("KAV-REN")}) {
        EXPECT_THAT(FilesHolding(node_, text), IsEmpty()) << text;
        EXPECT_THAT(FilesHolding(board_.data(), text), IsEmpty()) << text;
      }
      EXPECT_THAT(TemporariesIn(node_), IsEmpty());
      EXPECT_THAT(TemporariesIn(board_.screens()), IsEmpty());
    }
  }
}

// The names and bytes of everything under `dir`.
std::vector<std::string> TreeOf(const std::string& dir) {
  std::vector<std::string> entries;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir))
    entries.push_back(fs::relative(e.path(), dir).string() + "=" +
                      (e.is_regular_file() ? ReadFile(e.path().string()) : "<dir>"));
  std::sort(entries.begin(), entries.end());
  return entries;
}

// mkboard too: with standard output closed, its closing line goes nowhere,
// and the board it writes is the same.
TEST_F(CacheSafetyTest, MkboardWithStandardOutputClosedWritesTheSameBoard) {
  TempDir scratch, out;
  const std::vector<std::string> args = {"--synthetic", "--conferences", "3", "--areas", "3",
                                         "--lines",     "2",             out / "board"};
  ASSERT_EQ(RunWithClosed(MKBOARD_BIN, args, scratch.path(), {}, scratch.path()), 0);
  ASSERT_THAT(ReadFile(scratch / "out"), HasSubstr("board written"));
  const std::vector<std::string> expected = TreeOf(out / "board");
  for (const std::vector<int>& closed : {std::vector<int>{1}, std::vector<int>{0, 1, 2}}) {
    fs::remove_all(out / "board");
    ASSERT_EQ(RunWithClosed(MKBOARD_BIN, args, scratch.path(), closed, scratch.path()), 0);
    EXPECT_EQ(TreeOf(out / "board"), expected);
  }
}

}  // namespace
}  // namespace kav::test
