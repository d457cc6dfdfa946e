#include "macro_splitter.h"

#include <array>

namespace kav::krview {

namespace {

struct MacroName {
  std::string_view name;
  Macro macro;
};

constexpr std::array<MacroName, 4> kMacros{{
    {"@CLS@", Macro::kCls},
    {"@MORE@", Macro::kMore},
    {"@MOREON@", Macro::kMoreOn},
    {"@MOREOFF@", Macro::kMoreOff},
}};

// The macro that starts at the front of rest, with its length; None if no
// macro starts there.
MacroName MacroAt(std::string_view rest) {
  for (const MacroName& m : kMacros) {
    if (rest.starts_with(m.name)) return m;
  }
  return {{}, Macro::kNone};
}

}  // namespace

bool MacroSplitter::Next(Piece& piece) {
  if (position_ >= bytes_.size()) return false;
  std::string_view rest = bytes_.substr(position_);
  MacroName here = MacroAt(rest);
  if (here.macro != Macro::kNone) {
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
    if (MacroAt(rest.substr(end)).macro != Macro::kNone) break;
    ++end;
  }
  position_ += end;
  piece = Piece{Macro::kNone, rest.substr(0, end)};
  return true;
}

}  // namespace kav::krview
