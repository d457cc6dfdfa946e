#include "host/raw_terminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "host/descriptor.h"
#include "host/failure.h"
#include "host/signal_end.h"
#include "host/terminal_job.h"

namespace kav {

namespace {

// What the restores need; set before they are handed over. One raw mode at
// a time is in force.
int g_keyboard = -1;
int g_screen = -1;
struct termios g_saved {};
volatile sig_atomic_t g_raw = 0;

// The settings back; async-signal-safe. Also run at exit, so no way out
// leaves the terminal raw.
void RestoreSettings() {
  if (!g_raw) return;
  ::tcsetattr(g_keyboard, TCSANOW, &g_saved);
  g_raw = 0;
}

// Runs in the signal end after the colours are reset: the settings back,
// and a line end on the screen drawn on.
void RestoreFromSignal() {
  const bool was_raw = g_raw;
  RestoreSettings();
  if (was_raw && g_screen >= 0) WriteAll(g_screen, "\n");
}

}  // namespace

bool IsTerminal(int fd) { return ::isatty(fd) == 1; }

std::optional<TerminalSize> SizeOfTerminal(int fd) {
  struct winsize size {};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return std::nullopt;
  return TerminalSize{size.ws_row, size.ws_col};
}

PagingKeyboard::PagingKeyboard() {
  if (IsTerminal(kStandardInput)) {
    fd_ = kStandardInput;
  } else {
    fd_ = OpenDescriptor("/dev/tty", O_RDONLY | O_CLOEXEC | O_NOCTTY);
    owned_ = fd_ >= 0;
  }
  // A background job reads no key: its pages follow one another.
  if (fd_ >= 0 && IsBackgroundJobOf(fd_)) {
    if (owned_) ::close(fd_);
    fd_ = -1;
    owned_ = false;
  }
}

PagingKeyboard::~PagingKeyboard() {
  if (owned_) ::close(fd_);
}

RawTerminal::RawTerminal(int keyboard, InterruptKeys interrupts, int screen) {
  struct termios saved {};
  if (::tcgetattr(keyboard, &saved) != 0) throw SystemFailure("cannot read", "the terminal settings", errno);
  static bool registered = false;
  if (!registered) {
    std::atexit(RestoreSettings);
    registered = true;
  }
  g_keyboard = keyboard;
  g_screen = screen;
  g_saved = saved;
  SetSignalEndRestore(RestoreFromSignal);
  if (screen >= 0) SetSignalEndColourReset(screen);
  InstallSignalEnd();

  struct termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  if (interrupts == InterruptKeys::kRead) raw.c_lflag &= ~static_cast<tcflag_t>(ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  g_raw = 1;
  if (::tcsetattr(keyboard, TCSANOW, &raw) != 0) {
    const int why = errno;
    g_raw = 0;
    SetSignalEndRestore(nullptr);
    if (screen >= 0) SetSignalEndColourReset(-1);
    throw SystemFailure("cannot set", "the terminal to read keys", why);
  }
}

RawTerminal::~RawTerminal() {
  RestoreSettings();
  SetSignalEndRestore(nullptr);
  if (g_screen >= 0) SetSignalEndColourReset(-1);
}

}  // namespace kav
