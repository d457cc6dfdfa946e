// Key input for the pauses between pages. For its lifetime the terminal
// reads keys one at a time with no echo (and with Ctrl-C read as a key); its
// settings come back on every way out: return, exception, and SIGINT,
// SIGTERM, SIGHUP or SIGQUIT, whose handlers restore them, reset the colours
// and then let the signal end the program as it would have.
#pragma once

#include <termios.h>

namespace krview {

enum class Key { Next, Quit };

class RawTerminal {
 public:
  // keyboard is the terminal keys come from, screen the one drawn on.
  // Throws KrviewError when keyboard is no terminal.
  RawTerminal(int keyboard, int screen);
  ~RawTerminal();
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

  // Waits for a key: q, Q, Ctrl-C or Ctrl-D (or the terminal going away)
  // mean Quit, any other key Next.
  Key waitForKey();

 private:
  int keyboard_;
};

}  // namespace krview
