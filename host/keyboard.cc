#include "host/keyboard.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "host/clock.h"
#include "host/descriptor.h"
#include "host/signal_end.h"
#include "host/terminal_job.h"

namespace kav {

namespace {

struct termios g_saved;
volatile sig_atomic_t g_raw = 0;

void RestoreTerminal() {
  if (g_raw) {
    ::tcsetattr(0, TCSANOW, &g_saved);
    g_raw = 0;
  }
}

// Raw mode without echo for the span of one read; ISIG stays on so Ctrl-C
// still interrupts, and the signal's end puts the terminal back.
class RawMode {
 public:
  RawMode() {
    if (::tcgetattr(0, &g_saved) != 0) return;
    static bool registered = false;
    if (!registered) {
      std::atexit(RestoreTerminal);
      registered = true;
    }
    SetSignalEndRestore(RestoreTerminal);
    InstallSignalEnd();
    struct termios raw = g_saved;
    raw.c_lflag &= ~(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    g_raw = 1;
    ::tcsetattr(0, TCSANOW, &raw);
    active_ = true;
  }
  ~RawMode() {
    if (!active_) return;
    RestoreTerminal();
  }

 private:
  bool active_ = false;
};

void SleepMs(long long ms) {
  if (ms <= 0) return;
  struct timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>((ms % 1000) * 1000000)};
  while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

}  // namespace

StdKeyboard::StdKeyboard() : terminal_(::isatty(0)) {}

std::optional<int> StdKeyboard::ReadOne(int timeout_ms) {
  if (ended_) return std::nullopt;
  // A background job touches no terminal mode and waits for no key: no key
  // comes, and a timed wait is still waited out.
  if (terminal_ && IsBackgroundJobOf(0)) {
    if (timeout_ms > 0) SleepMs(timeout_ms);
    return std::nullopt;
  }
  std::optional<RawMode> raw;
  if (terminal_) raw.emplace();
  struct pollfd p{0, POLLIN, 0};
  int r;
  do {
    r = ::poll(&p, 1, timeout_ms);
  } while (r < 0 && errno == EINTR);
  if (r <= 0) return std::nullopt;
  if (p.revents & POLLNVAL) {
    ended_ = true;
    return std::nullopt;
  }
  unsigned char c;
  ssize_t n = ReadDescriptor(0, &c, 1);
  if (n <= 0) {
    ended_ = true;
    return std::nullopt;
  }
  return c;
}

std::optional<int> StdKeyboard::ReadPending() { return ReadOne(0); }

std::optional<int> StdKeyboard::WaitKey() { return ReadOne(-1); }

bool StdKeyboard::WaitKeyFor(int milliseconds) {
  long long deadline = MonotonicMs() + milliseconds;
  for (;;) {
    long long left = deadline - MonotonicMs();
    if (left <= 0) return false;
    if (ended_) {
      SleepMs(left);
      return false;
    }
    if (ReadOne(static_cast<int>(left))) return true;
  }
}

}  // namespace kav
