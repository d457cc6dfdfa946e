#include "page_terminal.h"

namespace kav::krview {

namespace {

// The SGR sequence that selects exactly these attributes, from a reset.
std::string TerminalSgr(const Attributes& attributes) {
  int foreground = (attributes.bold ? 90 : 30) + attributes.foreground;
  std::string sgr = "\x1b[0;" + std::to_string(foreground) + ";" +
                    std::to_string(40 + attributes.background);
  if (attributes.blink) sgr += ";5";
  sgr += 'm';
  return sgr;
}

}  // namespace

std::string PageToTerminal(const Page& page, const Cp437Glyphs& glyphs) {
  std::string out;
  out.reserve(kRows * kColumns * 4);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Cell& cell = page.at(row, column);
      if (column == 0 || !(cell.attributes == page.at(row, column - 1).attributes)) {
        out += TerminalSgr(cell.attributes);
      }
      out += glyphs[cell.byte];
    }
    out += "\x1b[0m\n";
  }
  return out;
}

}  // namespace kav::krview
