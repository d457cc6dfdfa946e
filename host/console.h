// The console: standard output in one of two modes. On a terminal the 16
// DOS colour numbers become SGR sequences by colour (bright ones as 90-97,
// never bold), cursor moves and clears are written; otherwise no escape
// sequence at all is written and a line end is "\n". Everything goes
// through one buffer, flushed before the program waits or ends.
#pragma once

#include <string>
#include <string_view>

#include "host/output_file.h"

namespace kav {

enum class ConsoleMode { kTerminal, kPlain };

class Console {
 public:
  Console(ByteSink& sink, ConsoleMode mode) : sink_(sink), mode_(mode) {}
  virtual ~Console() = default;

  void SetColor(int dos_colour);       // foreground, 0-15
  void SetBackground(int dos_colour);  // background, 0-7
  void MoveTo(int row, int column);
  void Clear();      // clear the screen, cursor home
  void ResetMode();  // back to the text mode's default attributes
  void Print(std::string_view text) { sink_.Write(text); }
  void NewLine() { sink_.Write("\n"); }
  void PrintLine(std::string_view text) {
    Print(text);
    NewLine();
  }
  // A text that comes from a file (a user name, a title): on a terminal its
  // control bytes show as '?', so that a file cannot drive the sysop's
  // terminal; in plain mode it is written as it is.
  void PrintFileText(std::string_view text);
  virtual void Flush() {}

  ConsoleMode mode() const { return mode_; }
  // True when what the console writes is thrown away unread (standard
  // output is /dev/null): a pass then need not form its progress lines.
  bool discards_output() const { return discards_output_; }

 protected:
  void set_discards_output(bool discards) { discards_output_ = discards; }

 private:
  // ESC[, the parameters that are given, separated by ";",
  // then `final_byte`; on a terminal only.
  void Sequence(int first, int second, char final_byte);

  ByteSink& sink_;
  ConsoleMode mode_;
  bool discards_output_ = false;
};

// The SGR text for DOS colour 0-15 as a foreground (ESC excluded): "34m" for
// 1 (blue), "96m" for 11 (light cyan).
std::string ForegroundSgr(int dos_colour);

}  // namespace kav
