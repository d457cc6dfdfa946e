#include "host/raw_terminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "host/descriptor.h"
#include "host/failure.h"
#include "host/signal_end.h"
#include "host/terminal_job.h"

namespace kav {

namespace {

// What the signal end's restore needs; set before it is handed over.
int g_keyboard = -1;
int g_screen = -1;
struct termios g_saved {};

// Runs in the signal end after the colours are reset: the settings back, and
// a line end so the shell's prompt starts on a line of its own.
void RestoreFromSignal() {
  ::tcsetattr(g_keyboard, TCSANOW, &g_saved);
  WriteAll(g_screen, "\n");
}

void StopRestoring() {
  SetSignalEndRestore(nullptr);
  SetSignalEndColourReset(-1);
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

RawTerminal::RawTerminal(int keyboard, int screen) : keyboard_(keyboard) {
  struct termios saved {};
  if (::tcgetattr(keyboard, &saved) != 0) throw SystemFailure("cannot read", "the terminal settings", errno);
  g_keyboard = keyboard;
  g_screen = screen;
  g_saved = saved;
  SetSignalEndRestore(RestoreFromSignal);
  SetSignalEndColourReset(screen);
  InstallSignalEnd();

  struct termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (::tcsetattr(keyboard, TCSANOW, &raw) != 0) {
    int why = errno;
    StopRestoring();
    throw SystemFailure("cannot set", "the terminal to read keys", why);
  }
}

RawTerminal::~RawTerminal() {
  ::tcsetattr(keyboard_, TCSANOW, &g_saved);
  StopRestoring();
}

PageKey RawTerminal::WaitForKey() {
  // One read takes a whole key, even one that sends several bytes (arrows).
  char keys[64];
  for (;;) {
    ssize_t got = ::read(keyboard_, keys, sizeof keys);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return PageKey::kQuit;
    for (ssize_t i = 0; i < got; ++i) {
      char key = keys[i];
      if (key == 'q' || key == 'Q' || key == '\x03' || key == '\x04') return PageKey::kQuit;
    }
    return PageKey::kNext;
  }
}

}  // namespace kav
