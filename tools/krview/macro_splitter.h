// Splits a list screen into the board's display macros and the bytes between
// them. The board reads the macros out of the file before any byte reaches
// the caller's terminal, so the split comes first and the bytes between
// macros go on to the terminal. Only the four exact upper-case macros below
// are recognised; any other "@...@" text is ordinary text.
#pragma once

#include <cstddef>
#include <string_view>

namespace kav::krview {

enum class Macro {
  kNone,     // a run of ordinary bytes
  kCls,      // "@CLS@": clear the screen, cursor home
  kMore,     // "@MORE@": pause; the screen as it stands is a page
  kMoreOn,   // "@MOREON@": the board's own pausing on; shows nothing
  kMoreOff,  // "@MOREOFF@": the board's own pausing off; shows nothing
};

struct Piece {
  Macro macro = Macro::kNone;
  std::string_view text;  // the ordinary bytes when macro is None
};

class MacroSplitter {
 public:
  // bytes must outlive the splitter and the pieces it hands out.
  explicit MacroSplitter(std::string_view bytes) : bytes_(bytes) {}

  // The next piece in file order; false at the end. Text pieces are never
  // empty.
  bool Next(Piece& piece);

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

}  // namespace kav::krview
