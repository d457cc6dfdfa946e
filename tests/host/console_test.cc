// The console in both modes: on a terminal the DOS colours by colour, the
// background, cursor moves, clears and resets as SGR and CSI sequences; in
// plain mode no escape byte at all. Then the failure exit shown on each,
// and standard output that is a closed pipe.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "common/failure_exit.h"
#include "host/keyboard.h"
#include "host/std_console.h"
#include "support/ansi_bytes.h"
#include "support/captured_console.h"
#include "support/fed_keys.h"
#include "support/temp_dir.h"

namespace kav {
namespace {


TEST(ConsoleTerminal, DosColoursBecomeSgrByColour) {
  // DOS 0-7: black, blue, green, cyan, red, magenta, brown, light grey;
  // 8-15 their bright forms, never by bold.
  const char* sgr[16] = {"30", "34", "32", "36", "31", "35", "33", "37",
                         "90", "94", "92", "96", "91", "95", "93", "97"};
  for (int colour = 0; colour < 16; ++colour) {
    test::CapturedConsole console(ConsoleMode::kTerminal);
    console.console.SetColor(colour);
    EXPECT_EQ(console.out(), ESC "[" + std::string(sgr[colour]) + "m") << "colour " << colour;
  }
}

TEST(ConsoleTerminal, BackgroundCursorClearAndReset) {
  test::CapturedConsole console(ConsoleMode::kTerminal);
  console.console.SetBackground(0);
  console.console.SetBackground(1);
  console.console.MoveTo(11, 11);
  console.console.Clear();
  console.console.ResetMode();
  console.console.Print("text");
  console.console.NewLine();
  EXPECT_EQ(console.out(), ESC "[40m" ESC "[44m" ESC "[11;11H" ESC "[2J" ESC "[H" ESC "[0m" "text\n");
}

TEST(ConsolePlain, NoEscapeByteAtAll) {
  test::CapturedConsole console(ConsoleMode::kPlain);
  for (int colour = 0; colour < 16; ++colour) console.console.SetColor(colour);
  console.console.SetBackground(0);
  console.console.MoveTo(1, 1);
  console.console.Clear();
  console.console.ResetMode();
  console.console.PrintLine("KAVREN processing FILE Area #  1 ");
  console.console.MoveTo(11, 11);
  console.console.PrintLine("KAVREN processing FILE Area #  2 ");
  EXPECT_EQ(console.out(), "KAVREN processing FILE Area #  1 \nKAVREN processing FILE Area #  2 \n");
}

const FailureTexts kTexts{"kavren", "KAV-REN encountering unknown ERROR.......Disengaging KAV-REN !!!",
                          "Read KAVREN.DOC...", "/usr/share/doc/kavren/KAVREN.DOC"};

TEST(FailureExit, PlainConsoleShowsTheMessageAndPausesThreeSeconds) {
  test::CapturedConsole console(ConsoleMode::kPlain);
  test::FedKeys keys;
  testing::internal::CaptureStderr();
  const int status = RunFailureExit(kTexts, "cannot open kavren.cfg: No such file or directory", console.console, keys);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "kavren: cannot open kavren.cfg: No such file or directory; read /usr/share/doc/kavren/KAVREN.DOC\n");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(console.out(), "KAV-REN encountering unknown ERROR.......Disengaging KAV-REN !!!\n\nRead KAVREN.DOC...\n");
  EXPECT_EQ(keys.waits, std::vector<int>{3000});
}

TEST(FailureExit, TerminalClearsAndShowsWhiteOnBlack) {
  test::CapturedConsole console(ConsoleMode::kTerminal);
  test::FedKeys keys;
  testing::internal::CaptureStderr();
  RunFailureExit(kTexts, "cause", console.console, keys);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(console.out(), ESC "[2J" ESC "[H" ESC "[97m" ESC "[40m"
                           "KAV-REN encountering unknown ERROR.......Disengaging KAV-REN !!!\n\nRead KAVREN.DOC...\n");
}

// Standard output is a pipe whose reader has gone (`kavren | head -1`).
// The console ignores the failed writes; the program must not be ended by
// SIGPIPE, which would leave its screens half written.
[[noreturn]] void PrintIntoAClosedPipe() {
  ::signal(SIGPIPE, SIG_DFL);
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) std::_Exit(3);
  ::close(pipe_ends[0]);
  ::dup2(pipe_ends[1], 1);
  {
    StdConsole console;
    console.PrintLine("READING KAVREN.CFG...");
    console.Flush();
    console.PrintLine("more");
  }
  std::_Exit(0);
}

TEST(StdConsoleDeathTest, ClosedPipeDoesNotEndTheProgram) {
  EXPECT_EXIT(PrintIntoAClosedPipe(), testing::ExitedWithCode(0), "");
}

// Only /dev/null itself counts as output thrown away: not another device
// (a full disk's /dev/full, /dev/zero), not a file, not a pipe. Each case
// runs in a child with standard output on it.
[[noreturn]] void ReportDiscardsOutput(const char* path) {
  const int fd = path[0] == '|' ? -1 : ::open(path, O_WRONLY | O_CREAT, 0600);
  int pipe_ends[2];
  if (fd < 0 && ::pipe(pipe_ends) != 0) std::_Exit(3);
  ::dup2(fd < 0 ? pipe_ends[1] : fd, 1);
  const StdConsole console;
  std::_Exit(console.discards_output() ? 10 : 11);
}

TEST(StdConsoleDeathTest, DiscardsOutputOnlyOnTheNullDevice) {
  test::TempDir dir;
  const std::string file = dir / "out.txt";
  EXPECT_EXIT(ReportDiscardsOutput("/dev/null"), testing::ExitedWithCode(10), "");
  for (const char* path : {"/dev/full", "/dev/zero", file.c_str(), "|"})
    EXPECT_EXIT(ReportDiscardsOutput(path), testing::ExitedWithCode(11), "") << path;
}

}  // namespace
}  // namespace kav
