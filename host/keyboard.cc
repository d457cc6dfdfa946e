#include "host/keyboard.h"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "host/clock.h"
#include "host/descriptor.h"
#include "host/failure.h"
#include "host/raw_terminal.h"
#include "host/terminal_job.h"

namespace kav {

namespace {

// Raw mode without echo for the span of one read; the interrupt keys keep
// their meaning, so Ctrl-C still interrupts and the signal's end puts the
// terminal back. A terminal whose settings cannot be set is read as it is.
void EnterRawMode(std::optional<RawTerminal>& raw) {
  try {
    raw.emplace(0, RawTerminal::InterruptKeys::kSignal);
  } catch (const Failure&) {
  }
}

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
  std::optional<RawTerminal> raw;
  if (terminal_) EnterRawMode(raw);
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
