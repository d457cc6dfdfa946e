// The terminal of a viewer that pauses between pages. For a RawTerminal's
// lifetime the terminal reads keys one at a time with no echo (and with
// Ctrl-C read as a key); its settings come back on every way out: return,
// exception, and SIGINT, SIGTERM, SIGHUP or SIGQUIT, whose end (the signal
// end of host/signal_end.h) resets the colours, restores them and then lets
// the signal end the program as it would have.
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

enum class PageKey { kNext, kQuit };

class RawTerminal {
 public:
  // keyboard is the terminal keys come from, screen the one drawn on.
  // Throws Failure when keyboard is no terminal.
  RawTerminal(int keyboard, int screen);
  ~RawTerminal();
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

  // Waits for a key: q, Q, Ctrl-C or Ctrl-D (or the terminal going away)
  // mean kQuit, any other key kNext.
  PageKey WaitForKey();

 private:
  int keyboard_;
};

}  // namespace kav
