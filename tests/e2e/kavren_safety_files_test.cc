// Hostile files in the board's directories: links planted where the runs
// write, FIFOs and devices where they read, terminal sequences in a caller's
// name, and lines too long to hold. The runs never write through a link,
// never hang, never let a file drive the sysop's terminal, and never grow
// their memory with a line's length.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/safety_board.h"
#include "support/pty_program.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "tools/mkboard/host_records.h"

namespace kav::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class HostileFilesTest : public ::testing::Test {
 protected:
  HostileFilesTest() : board_(6) {
    node_ = board_.AddNode("node", 50, "SYSOP", {"COM2:=" + board_ / "modem.out"});
    WriteFile(board_ / "outside", "keep");
    WriteFile(board_ / "modem.out", "");  // the COM device, as a file
  }
  ProgramResult Kavren(const std::vector<std::string>& args = {}) const {
    return RunProgram(KAVREN_BIN, args, node_, "x");
  }
  std::string Screen(const std::string& name) const { return board_.screens() + "/" + name; }

  SafetyBoard board_;
  std::string node_;
};

// Each link the runs once wrote through: the run goes on, or is refused,
// and what the link points to is never created, written or changed.
TEST_F(HostileFilesTest, NoRunWritesThroughALinkAtANameItCreates) {
  ASSERT_EQ(::chmod((board_ / "outside").c_str(), 0600), 0);
  const struct {
    const char* what;
    std::string link;        // planted here
    bool dangling;           // pointing nowhere, else at the outside file
    std::function<void()> prepare;
    std::vector<std::string> args;
    int status;
    bool link_stays;         // the link itself is left, else it is gone or replaced
  } cases[] = {
      {"a screen, dangling", Screen("msgall.ans"), true, [] {}, {}, 0, false},
      {"a screen", Screen("dirsall.ans"), false, [] {}, {}, 0, false},
      {"a cache", node_ + "/filearea.krd", false, [] {}, {"UPDATE"}, 0, false},
      {"the wait notice, dangling", node_ + "/krwait.txt", true, [&] { board_.MakeRemote("node", 50); }, {}, 0,
       false},
      {"dir.txt", node_ + "/dir.txt", false,
       [&] {
         // A CD-ROM area whose listing is read from DIR's output.
         WriteFile(board_.data() + "/FAREA.DAT",
                   mkboard::EncodeAreaRecord(
                       {.name = "CD AREA", .path = board_.lists(), .list = board_.lists() + "/CD.LST", .min_level = 10, .is_cd_rom = 1}));
       },
       {"CDUPDATE"}, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(board_ / "nowhere");
    fs::remove(c.link);
    fs::create_symlink(c.dangling ? board_ / "nowhere" : board_ / "outside", c.link);
    c.prepare();
    const ProgramResult r = Kavren(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_FALSE(fs::exists(board_ / "nowhere"));
    EXPECT_EQ(ReadFile(board_ / "outside"), "keep");
    EXPECT_EQ(fs::status(board_ / "outside").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::is_symlink(c.link), c.link_stays);
    EXPECT_THAT(TemporariesIn(node_), IsEmpty());
    EXPECT_THAT(TemporariesIn(board_.screens()), IsEmpty());
    if (!c.link_stays) {
      EXPECT_TRUE(fs::is_regular_file(c.link));
    }
    fs::remove(c.link);
  }
  EXPECT_THAT(ReadFile(board_ / "modem.out"), HasSubstr("Engaging KAV-REN"));
}

// Only the last component is guarded: a ScreenDir reached through a link
// works as before.
TEST_F(HostileFilesTest, AScreenDirThroughALinkStillWorks) {
  fs::create_directory_symlink(board_.screens(), board_ / "linked-screens");
  std::string config = ReadFile(node_ + "/KAVREN.CFG");
  config.replace(config.find(board_.screens()), board_.screens().size(), board_ / "linked-screens");
  WriteFile(node_ + "/KAVREN.CFG", config);
  ASSERT_EQ(Kavren().status, 0);
  ASSERT_EQ(RunProgram(KRLV_BIN, {"10"}, node_, "x").status, 0);
  for (const char* name : {"msg10.ans", "dirs10.ans"}) EXPECT_TRUE(fs::is_regular_file(Screen(name))) << name;
  EXPECT_TRUE(fs::is_symlink(board_ / "linked-screens"));
  EXPECT_THAT(TemporariesIn(board_.screens()), IsEmpty());
}

TEST_F(HostileFilesTest, DeletionRemovesMatchingLinksAndNeverTheirTargets) {
  fs::create_symlink(board_ / "outside", Screen("msgall.old"));
  fs::create_symlink(board_ / "nowhere", Screen("dirsall.old"));
  ASSERT_EQ(Kavren({"OFF"}).status, 0);
  EXPECT_FALSE(fs::is_symlink(Screen("msgall.old")));
  EXPECT_FALSE(fs::is_symlink(Screen("dirsall.old")));
  EXPECT_EQ(ReadFile(board_ / "outside"), "keep");
}

// A FIFO in place of any input: the failure exit names it, within the
// deadline the child is given (a hung open never ends at all).
TEST_F(HostileFilesTest, AFifoInPlaceOfAnyInputIsTheFailureExitAtOnce) {
  constexpr int kDeadlineMs = 1000;
  const struct {
    std::string input;
    std::vector<std::string> args;
  } cases[] = {
      {node_ + "/KAVREN.CFG", {}},
      {node_ + "/drop/TRIBBS.SYS", {}},
      {board_.data() + "/MCONF.DAT", {}},
      {board_.data() + "/FAREA.DAT", {}},
      {board_.data() + "/USERS.SUP", {}},
      {node_ + "/messconf.krd", {}},
      {node_ + "/filearea.krd", {}},
      {node_ + "/filearea.krd", {"UPDATE"}},
      {board_.lists() + "/L00003.LST", {"UPDATE"}},
      {node_ + "/messconf.krd", {"10"}},  // krlv
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input + (c.args.empty() ? "" : " " + c.args[0]));
    const std::string saved = ReadFile(c.input);
    fs::remove(c.input);
    ASSERT_EQ(::mkfifo(c.input.c_str(), 0644), 0);
    const std::string program = c.args == std::vector<std::string>{"10"} ? KRLV_BIN : KAVREN_BIN;
    LiveProgram run(LiveProgram::Kind::kPipes, program, c.args, node_, "x");
    EXPECT_EQ(run.Wait(kDeadlineMs), 1) << run.errors();
    EXPECT_THAT(run.errors(), HasSubstr(fs::path(c.input).filename().string() + ": not a regular file"));
    fs::remove(c.input);
    WriteFile(c.input, saved);
  }
}

// dir.txt is written before it is read: a FIFO there is refused as it is
// opened for writing, without waiting for a reader.
TEST_F(HostileFilesTest, AFifoAtDirTxtIsRefusedAtOnce) {
  WriteFile(board_.data() + "/FAREA.DAT",
            mkboard::EncodeAreaRecord(
                {.name = "CD AREA", .path = board_.lists(), .list = board_.lists() + "/CD.LST", .min_level = 10, .is_cd_rom = 1}));
  ASSERT_EQ(::mkfifo((node_ + "/dir.txt").c_str(), 0644), 0);
  LiveProgram run(LiveProgram::Kind::kPipes, KAVREN_BIN, {"CDUPDATE"}, node_, "x");
  EXPECT_EQ(run.Wait(1000), 1);
  EXPECT_THAT(run.errors(), HasSubstr("dir.txt"));
}

// A ListPath naming an endless device is no list: the run ends.
TEST_F(HostileFilesTest, AListPathOfDevZeroEnds) {
  WriteFile(board_.data() + "/FAREA.DAT", mkboard::EncodeAreaRecord({.name = "ZERO", .list = "\\DEV\\ZERO", .min_level = 10}));
  LiveProgram run(LiveProgram::Kind::kPipes, KAVREN_BIN, {"UPDATE"}, node_, "x");
  EXPECT_EQ(run.Wait(1000), 1);
  EXPECT_THAT(run.errors(), HasSubstr("/dev/zero: not a regular file"));
}

// The user name drives nothing on the sysop's terminal: ESC, an OSC
// sequence's BEL and other control bytes show as '?'. In plain mode they
// pass as they are, and the screens never held the name.
TEST_F(HostileFilesTest, AUserNameCannotDriveTheSysopsTerminal) {
  const std::string name = "Ev\x1b]0;owned\x07il\x01Name\x1b[2J";
  board_.AddNode("node", 50, name);
  LiveProgram terminal(LiveProgram::Kind::kTerminal, KAVREN_BIN, {}, node_);
  EXPECT_EQ(terminal.Wait(), 0);
  EXPECT_THAT(terminal.output(), HasSubstr("Ev?]0;owned?il?Name?[2J"));
  EXPECT_THAT(terminal.output(), Not(HasSubstr("\x1b]")));
  EXPECT_THAT(terminal.output(), Not(HasSubstr("\x07")));

  const ProgramResult plain = Kavren();
  EXPECT_EQ(plain.status, 0);
  EXPECT_THAT(plain.out, HasSubstr("for: " + name + "\n"));
}

// The peak resident memory of a run, from wait4. The child is started
// while the test holds no large buffer, since until it executes the
// program it shares the test's pages.
long PeakKib(const std::string& program, const std::vector<std::string>& args, const std::string& cwd) {
  const pid_t pid = StartProgram(program, args, cwd, "x");
  int status = 0;
  struct rusage usage {};
  while (::wait4(pid, &status, 0, &usage) < 0) {
  }
  return usage.ru_maxrss;
}

// Writes `before`, 100 MB of one byte with no line end, then `after`, a
// block at a time.
void WriteHugeLine(const std::string& path, const std::string& before, const std::string& after) {
  const std::string block(1 << 20, 'T');
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(before.data(), 1, before.size(), f);
  for (int i = 0; i < 100; ++i) std::fwrite(block.data(), 1, block.size(), f);
  std::fwrite(after.data(), 1, after.size(), f);
  std::fclose(f);
}

// 100 MB in one line: never held whole; the run stops at the 1 MiB cut
// with a short cause line naming the line.
TEST_F(HostileFilesTest, AHundredMegabyteLineNeitherGrowsTheMemoryNorTheCauseLine) {
  const long small = PeakKib(KAVREN_BIN, {}, node_);
  const std::string config = ReadFile(node_ + "/KAVREN.CFG"), caller = ReadFile(node_ + "/drop/TRIBBS.SYS");
  const size_t title = config.find("MESSAGE AREAS");
  const struct {
    std::string file, before, after;
    int status;
    std::string cause;
  } cases[] = {
      // The message list's title.
      {node_ + "/KAVREN.CFG", config.substr(0, title), config.substr(title + 13), 1, "KAVREN.CFG: line 8 is longer than 1 MiB"},
      // The caller's name.
      {node_ + "/drop/TRIBBS.SYS", "1\r\n", "\r\nPASSWORD\r\n50\r\n", 1, "TRIBBS.SYS: line 2 is longer than 1 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string saved = ReadFile(c.file);
    WriteHugeLine(c.file, c.before, c.after);
    EXPECT_LT(PeakKib(KAVREN_BIN, {}, node_), small + 16 * 1024) << "KiB, against " << small << " KiB";
    const ProgramResult r = Kavren();
    EXPECT_EQ(r.status, c.status);
    EXPECT_LT(r.err.size(), 600u) << r.err.substr(0, 600);
    EXPECT_NE(r.err.find(c.cause), std::string::npos) << r.err.substr(0, 600);
    EXPECT_LT(r.out.size(), 4u << 20);
    WriteFile(c.file, saved);
  }
}

}  // namespace
}  // namespace kav::test
