#include "page_ansi.h"

namespace kav::krview {

namespace {

// The SGR sequence that selects exactly these attributes, from a reset, with
// bold as SGR 1.
std::string AnsiSgr(const Attributes& attributes) {
  std::string sgr = "\x1b[0";
  if (attributes.bold) sgr += ";1";
  if (attributes.blink) sgr += ";5";
  sgr += ";" + std::to_string(30 + attributes.foreground) + ";" +
         std::to_string(40 + attributes.background) + "m";
  return sgr;
}

}  // namespace

std::string PageToAnsi(const Page& page) {
  std::string out;
  out.reserve(kRows * kColumns * 2);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Cell& cell = page.at(row, column);
      if (column == 0 || !(cell.attributes == page.at(row, column - 1).attributes)) {
        out += AnsiSgr(cell.attributes);
      }
      out += static_cast<char>(IsControlByte(cell.byte) ? ' ' : cell.byte);
    }
  }
  out += "\x1b[0m";
  return out;
}

}  // namespace kav::krview
