#include "macro_splitter.h"

#include <array>

namespace krview {

namespace {

struct MacroName {
  std::string_view name;
  Macro macro;
};

constexpr std::array<MacroName, 4> kMacros{{
    {"@CLS@", Macro::Cls},
    {"@MORE@", Macro::More},
    {"@MOREON@", Macro::MoreOn},
    {"@MOREOFF@", Macro::MoreOff},
}};

// The macro that starts at the front of rest, with its length; None if no
// macro starts there.
MacroName macroAt(std::string_view rest) {
  for (const MacroName& m : kMacros) {
    if (rest.starts_with(m.name)) return m;
  }
  return {{}, Macro::None};
}

}  // namespace

bool MacroSplitter::next(Piece& piece) {
  if (position_ >= bytes_.size()) return false;
  std::string_view rest = bytes_.substr(position_);
  MacroName here = macroAt(rest);
  if (here.macro != Macro::None) {
    position_ += here.name.size();
    piece = Piece{here.macro, {}};
    return true;
  }
  // Text runs up to the next '@' that opens a macro.
  std::size_t end = 1;
  for (;;) {
    end = rest.find('@', end);
    if (end == std::string_view::npos) {
      end = rest.size();
      break;
    }
    if (macroAt(rest.substr(end)).macro != Macro::None) break;
    ++end;
  }
  position_ += end;
  piece = Piece{Macro::None, rest.substr(0, end)};
  return true;
}

}  // namespace krview
