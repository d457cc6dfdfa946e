/*
 * Switches the keyboard to single-key input for the life of an object, and puts the saved settings
 * back in the destructor or in a signal handler. The handler has no access to the object, so the
 * constructor first leaves the descriptors and settings in globals; these hold one set, so only
 * one object may live at a time.
 */
#include "raw_terminal.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "krview_error.h"

namespace krview {

namespace {

constexpr std::array<int, 4> kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What the signal handlers need; set before they are installed.
int gKeyboard = -1;
int gScreen = -1;
struct termios gSaved {};
std::array<struct sigaction, kEndingSignals.size()> gPreviousActions{};

constexpr char kColourReset[] = "\x1b[0m\n";

void restoreFromSignal(int signal) {
  int savedErrno = errno;
  ::tcsetattr(gKeyboard, TCSANOW, &gSaved);
  // sizeof counts the closing zero byte, which must not reach the screen.
  ssize_t ignored = ::write(gScreen, kColourReset, sizeof kColourReset - 1);
  (void)ignored;
  errno = savedErrno;
  // SA_RESETHAND put the default action back; it runs once this returns.
  ::raise(signal);
}

void installHandlers() {
  struct sigaction action {};
  action.sa_handler = restoreFromSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  // Each ending signal blocks the others while the handler runs, so a second one cannot break into
  // the restoring.
  for (int s : kEndingSignals) sigaddset(&action.sa_mask, s);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    ::sigaction(kEndingSignals[i], &action, &gPreviousActions[i]);
  }
}

void removeHandlers() {
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    ::sigaction(kEndingSignals[i], &gPreviousActions[i], nullptr);
  }
}

}  // namespace

RawTerminal::RawTerminal(int keyboard, int screen) : keyboard_(keyboard) {
  struct termios saved {};
  if (::tcgetattr(keyboard, &saved) != 0) {
    throw KrviewError(std::string("cannot read the terminal settings: ") + std::strerror(errno));
  }
  gKeyboard = keyboard;
  gScreen = screen;
  gSaved = saved;
  // Installed before the switch to raw mode, so that a signal in between already finds its
  // handler.
  installHandlers();

  struct termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (::tcsetattr(keyboard, TCSANOW, &raw) != 0) {
    // Kept because the calls in removeHandlers may change errno.
    int why = errno;
    removeHandlers();
    throw KrviewError(std::string("cannot set the terminal to read keys: ") + std::strerror(why));
  }
}

RawTerminal::~RawTerminal() {
  ::tcsetattr(keyboard_, TCSANOW, &gSaved);
  // Removed last, so a signal during the restoring is still handled.
  removeHandlers();
}

Key RawTerminal::waitForKey() {
  // One read takes a whole key, even one that sends several bytes (arrows).
  char keys[64];
  for (;;) {
    ssize_t got = ::read(keyboard_, keys, sizeof keys);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return Key::Quit;
    // The whole read is searched: "xq" typed ahead quits.
    for (ssize_t i = 0; i < got; ++i) {
      char key = keys[i];
      if (key == 'q' || key == 'Q' || key == '\x03' || key == '\x04') return Key::Quit;
    }
    return Key::Next;
  }
}

}  // namespace krview
