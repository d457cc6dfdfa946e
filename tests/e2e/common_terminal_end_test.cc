// The built kavren and krlv on a pseudo-terminal at their odd ends: an end
// by a signal while a key is awaited puts the terminal back (modes and
// colours) and gives 128 + the signal; a run in the background touches no
// terminal mode and waits for no key.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "host/signal_end.h"
#include "host/temporary_file.h"
#include "support/ansi_bytes.h"
#include "support/pty_program.h"
#include "support/small_board.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

using test::LiveProgram;

constexpr size_t kLocalLogonItem = 4;

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Waits until the terminal is out of its cooked mode, as it is while a key
// is awaited; false when that does not happen.
bool AwaitRawMode(const LiveProgram& program) {
  for (int i = 0; i < 2000; ++i) {
    if (!(program.TerminalSettings().c_lflag & (ECHO | ICANON))) return true;
    struct timespec pause{0, 10 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
  }
  return false;
}

void ExpectSameModes(const struct termios& now, const struct termios& before, const std::string& name) {
  EXPECT_EQ(now.c_lflag, before.c_lflag) << name;
  EXPECT_EQ(now.c_iflag, before.c_iflag) << name;
  EXPECT_EQ(now.c_oflag, before.c_oflag) << name;
  EXPECT_EQ(now.c_cc[VMIN], before.c_cc[VMIN]) << name;
  EXPECT_EQ(now.c_cc[VTIME], before.c_cc[VTIME]) << name;
}

// Where a key is awaited: kavren's local-logon question on a board that
// asks, or krlv's failure pause in a directory without KAVREN.CFG.
struct Wait {
  const char* name;
  const char* program;
  std::vector<std::string> args;
  bool asks;         // a board whose LocalLogon is ASK; otherwise no board
  const char* shown; // the last text before the key is awaited
};

void PrintTo(const Wait& c, std::ostream* os) { *os << c.name; }

const Wait kQuestion{"KavrenQuestion", KAVREN_BIN, {}, true, "(Y/n)\r\n"};
const Wait kKrlvPause{"KrlvFailurePause", KRLV_BIN, {"10"}, false, "Read KRLV.DOC...\r\n"};
const Wait kKavrenPause{"KavrenUpdateFailurePause", KAVREN_BIN, {"UPDATE"}, false, "Read KAVREN.DOC...\r\n"};

void SetUpBoard(const test::Board& board, const Wait& wait) {
  if (!wait.asks) return;
  std::vector<std::string> items = board.Items();
  items[kLocalLogonItem] = "ASK";
  board.WriteConfig(items);
  board.WriteCaller();
  board.WriteHostFiles();
}

struct SignalCase {
  const char* name;
  Wait wait;
  int signal;
  bool typed;  // the terminal's key for the signal is typed, not sent by kill
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class SignalWhileAKeyIsAwaited : public testing::TestWithParam<SignalCase> {};

// The terminal comes back in its cooked mode with echo, the colours are
// reset after the last text (the run was in a colour), and the status is
// that of an end by the signal.
TEST_P(SignalWhileAKeyIsAwaited, RestoresTheModesResetsTheColoursAndEndsByTheSignal) {
  const SignalCase& c = GetParam();
  test::Board board;
  SetUpBoard(board, c.wait);
  LiveProgram run(LiveProgram::Kind::kTerminal, c.wait.program, c.wait.args, board.root.path());
  const struct termios before = run.InitialSettings();
  ASSERT_TRUE(before.c_lflag & ECHO);
  ASSERT_TRUE(before.c_lflag & ICANON);
  ASSERT_TRUE(run.WaitForOutput(c.wait.shown)) << run.output();
  ASSERT_TRUE(AwaitRawMode(run));
  const size_t shown = run.output().size();
  if (c.typed) {
    const cc_t key = before.c_cc[c.signal == SIGQUIT ? VQUIT : VINTR];
    run.Type(std::string(1, static_cast<char>(key)));
  } else {
    run.Signal(c.signal);
  }
  EXPECT_EQ(run.Wait(), 128 + c.signal);
  ExpectSameModes(run.TerminalSettings(), before, c.name);
  const std::string after = run.output().substr(shown);
  EXPECT_TRUE(EndsWith(after, ESC "[0m")) << "after the last text: " << after;
  if (c.wait.asks) {
    EXPECT_FALSE(test::Exists(board.screens / "msgall.ans"));
    EXPECT_FALSE(test::Exists(board.screens / "dirsall.ans"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SignalWhileAKeyIsAwaited,
    testing::Values(SignalCase{"QuitTypedAtTheQuestion", kQuestion, SIGQUIT, true},
                    SignalCase{"QuitAtTheQuestion", kQuestion, SIGQUIT, false},
                    SignalCase{"InterruptTypedAtTheQuestion", kQuestion, SIGINT, true},
                    SignalCase{"TermAtTheQuestion", kQuestion, SIGTERM, false},
                    SignalCase{"HangUpAtTheQuestion", kQuestion, SIGHUP, false},
                    SignalCase{"QuitAtKrlvsPause", kKrlvPause, SIGQUIT, false},
                    SignalCase{"InterruptAtKrlvsPause", kKrlvPause, SIGINT, false},
                    SignalCase{"TermAtKrlvsPause", kKrlvPause, SIGTERM, false}),
    [](const testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

class InTheBackground : public testing::TestWithParam<Wait> {};

// A background job that a mode change or a read would stop: the failure
// pause is its 3 seconds and the run ends with 1; the question meets no
// answer and the run goes on as for "Y". The limit on Wait is a guard
// against a stopped job, not a measure of speed.
TEST_P(InTheBackground, ChangesNoTerminalModeAndWaitsForNoKey) {
  const Wait& c = GetParam();
  test::Board board;
  SetUpBoard(board, c);
  LiveProgram run(LiveProgram::Kind::kBackground, c.program, c.args, board.root.path());
  EXPECT_EQ(run.Wait(20000), c.asks ? 0 : 1) << "128 + 22 is a job stopped for changing a terminal mode\n"
                                             << run.output();
  ExpectSameModes(run.TerminalSettings(), run.InitialSettings(), c.name);
  EXPECT_NE(run.output().find(c.shown), std::string::npos) << run.output();
  if (c.asks) {
    EXPECT_TRUE(test::Exists(board.screens / "msgall.ans"));
    EXPECT_TRUE(test::Exists(board.screens / "dirsall.ans"));
  }
}

INSTANTIATE_TEST_SUITE_P(Waits, InTheBackground, testing::Values(kQuestion, kKrlvPause, kKavrenPause),
                         [](const testing::TestParamInfo<Wait>& info) { return std::string(info.param.name); });

// A signal that was ignored when the program started stays ignored (what
// nohup relies on); the others end the process by the signal.
TEST(SignalEnd, LeavesASignalIgnoredAtStartIgnored) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    for (bool ignored : {true, false}) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::signal(sig, ignored ? SIG_IGN : SIG_DFL);
        InstallSignalEnd();
        ::raise(sig);
        ::_exit(0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      if (ignored) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << sig << " " << status;
      } else {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig << " " << status;
      }
    }
  }
}

// A program that reads the interrupt key itself ends through the same end
// as the signal's: its live temporaries go, and it ends by the signal, or,
// when the signal was ignored at start, with the status a shell gives that
// end (the signal stays ignored).
TEST(SignalEnd, EndingBySignalFromTheProgramTidiesUpAndEndsAsTheSignalWould) {
  test::TempDir dir;
  for (int sig : {SIGINT, SIGTERM}) {
    for (bool ignored : {true, false}) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::signal(sig, ignored ? SIG_IGN : SIG_DFL);
        TemporaryFile kept(dir / "cache.krd", 0600);
        EndBySignal(sig);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      if (ignored) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + sig) << sig << " " << status;
      } else {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig << " " << status;
      }
      EXPECT_TRUE(test::TemporariesIn(dir.path()).empty()) << sig << (ignored ? " ignored" : "");
    }
  }
}

}  // namespace
}  // namespace kav
