// The one raw terminal mode, and the terminal questions around it. For a
// RawTerminal's lifetime the terminal reads keys one at a time with no
// echo, with the interrupt keys either keeping their meaning (kavren's
// question) or read as keys (krview's pager); its settings come back on
// every way out: return, exception, exit, and SIGINT, SIGTERM, SIGHUP or
// SIGQUIT, whose end (the signal end of host/signal_end.h) restores them and
// then lets the signal end the program as it would have.
#pragma once


#include <optional>

namespace kav {

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;

bool IsTerminal(int fd);

struct TerminalSize {
  int rows = 0;
  int columns = 0;
};
// The size of the terminal on `fd`; nothing when it has none to tell.
std::optional<TerminalSize> SizeOfTerminal(int fd);

// Where keys come from: standard input when it is the terminal, otherwise
// the controlling terminal; none for a background job of that terminal.
// Closes what it opened.
class PagingKeyboard {
 public:
  PagingKeyboard();
  ~PagingKeyboard();
  PagingKeyboard(const PagingKeyboard&) = delete;
  PagingKeyboard& operator=(const PagingKeyboard&) = delete;
  // Nothing when there is no terminal to read keys from.
  std::optional<int> fd() const { return fd_ >= 0 ? std::optional<int>(fd_) : std::nullopt; }

 private:
  int fd_ = -1;
  bool owned_ = false;
};

class RawTerminal {
 public:
  // What Ctrl-C and the other interrupt keys do while the mode lasts.
  enum class InterruptKeys { kSignal, kRead };

  // `keyboard` is the terminal keys come from. `screen`, when given, is the
  // terminal drawn on: an ending signal resets its colours and ends its
  // line, so the shell's prompt starts on a line of its own. Throws Failure
  // when the keyboard's settings cannot be read or set (it is no terminal).
  RawTerminal(int keyboard, InterruptKeys interrupts, int screen = -1);
  ~RawTerminal();
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;
};

}  // namespace kav
