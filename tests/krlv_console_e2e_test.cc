// krlv's console on a terminal (a pseudo-terminal): the colours and places
// of its texts, as the sysop sees them. On a pipe the same texts appear
// without escapes (level_run_e2e_test.cc).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "level_board.h"
#include "support/temp_dir.h"
#include "tools/mkboard/board.h"

namespace kav::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

#define ESC "\x1b"

struct TerminalRun {
  int status = -1;
  std::string out;  // as the terminal got it (line ends are CR LF there)
};

// Runs `program` directly on a new 80 x 25 pseudo-terminal, in `cwd`, with
// a clean environment, and collects everything it writes until it ends.
TerminalRun RunOnTerminal(const std::string& program, const std::vector<std::string>& args, const std::string& cwd) {
  struct winsize size = {25, 80, 0, 0};
  int master = -1;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) throw std::runtime_error("forkpty failed");
  if (pid == 0) {
    if (::chdir(cwd.c_str()) != 0) ::_exit(126);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    char* envp[] = {const_cast<char*>("PATH=/usr/bin:/bin"), const_cast<char*>("TERM=ansi"), nullptr};
    ::execve(program.c_str(), argv.data(), envp);
    ::_exit(127);
  }
  TerminalRun run;
  char block[4096];
  for (;;) {
    const ssize_t n = ::read(master, block, sizeof block);
    if (n > 0) run.out.append(block, static_cast<size_t>(n));
    else if (n < 0 && errno == EINTR) continue;
    else break;  // EIO once the program has ended and closed the terminal
  }
  ::close(master);
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

class LevelConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mkboard::Board board;
    board.conferences = {{"Main Board", "", 0, 0, 0, 0, 1}};
    mkboard::Area area;
    area.name = "Uploads";
    area.path = "C:\\FILES\\UP";
    board.areas = {area, area};
    WriteBoardWithCaches(board, {}, dir_.path());
  }

  TempDir dir_;
};

// Colour 11 is bright cyan by its colour (never bold): ESC[96m.
TEST_F(LevelConsoleTest, OffIsShownInLightCyan) {
  const TerminalRun run = RunOnTerminal(KRLV_BIN, {"off"}, dir_.path());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, HasSubstr(ESC "[37mDeleting KAVREN-LV screens...\r\n" ESC "[30m\r\n"));
  EXPECT_THAT(run.out, HasSubstr(ESC "[96mTURNING OFF KAVREN-LV...\r\n"));
  EXPECT_THAT(run.out, Not(HasSubstr("version:")));
}

// The banner after a clear, then each record's progress line at its place:
// row 10, column 2 for conferences and row 11, column 11 for areas, the
// text in blue and the number in cyan.
TEST_F(LevelConsoleTest, BannerAndProgressLinesInTheirColoursAndPlaces) {
  const TerminalRun run = RunOnTerminal(KRLV_BIN, {"010"}, dir_.path());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, HasSubstr(ESC "[0m" ESC "[2J" ESC "[H\r\n" ESC "[92mKAVREN-LV" ESC "[32mversion:" ESC
                                     "[92m3.0          "));
  EXPECT_THAT(run.out, HasSubstr(ESC "[37mCustom creating KAVREN ANSI LISTS for Level: " ESC "[97m010\r\n" ESC "[37m"));
  EXPECT_THAT(run.out,
              HasSubstr(ESC "[10;2H" ESC "[34mKAVREN-LV processing MESSAGE Conference # " ESC "[36m 1  \r\n"));
  for (const char* n : {" 1  ", " 2  "})
    EXPECT_THAT(run.out,
                HasSubstr(std::string(ESC "[11;11H" ESC "[34mKAVREN-LV processing FILE Area # " ESC "[36m") + n + "\r\n"));
}

}  // namespace
}  // namespace kav::test
