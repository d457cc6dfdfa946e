/*
 * Turns the cells of a page into colour sequences and UTF-8 glyphs, row by row, and finds the last
 * row that shows anything, so that a caller can stop drawing there.
 */
#include "page_terminal.h"

namespace kav::krview {

namespace {

// The SGR sequence that selects exactly these attributes, from a reset.
std::string TerminalSgr(const Attributes& attributes) {
  // Foreground 1 gives 31, or 91 when bold.
  int foreground = (attributes.bold ? 90 : 30) + attributes.foreground;
  std::string sgr = "\x1b[0;" + std::to_string(foreground) + ";" +
                    std::to_string(40 + attributes.background);
  if (attributes.blink) sgr += ";5";
  sgr += 'm';
  return sgr;
}

}  // namespace

std::string PageToTerminal(const Page& page, const Cp437Glyphs& glyphs, int rows) {
  std::string out;
  out.reserve(static_cast<size_t>(rows) * kColumns * 4);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Cell& cell = page.at(row, column);
      // Column 0 needs its own sequence because the row above ended in a reset.
      if (column == 0 || !(cell.attributes == page.at(row, column - 1).attributes)) {
        out += TerminalSgr(cell.attributes);
      }
      out += glyphs[cell.byte];
    }
    out += "\x1b[0m\n";
  }
  return out;
}

int RowsInUse(const Page& page, const Cp437Glyphs& glyphs) {
  // row is a count here, hence at(row - 1): a mark on the third row returns 3.
  for (int row = kRows; row > 0; --row) {
    for (int column = 0; column < kColumns; ++column) {
      const Cell& cell = page.at(row - 1, column);
      std::string_view glyph = glyphs[cell.byte];
      bool blank = glyph == " " || glyph == "\xC2\xA0";  // 0xFF is a no-break space
      if (!blank || cell.attributes.background != 0) return row;
    }
  }
  return 0;
}

}  // namespace kav::krview
