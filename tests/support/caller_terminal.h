// A caller's 80 x 25 ANSI terminal for the end-to-end tests: a list screen
// is played into a real terminal emulator (libvterm) the way the board
// sends it, and the screen is kept at every pause, so a test checks what
// the caller sees rather than the bytes.
//
// The board's macros are taken as the board takes them: "@CLS@" clears the
// screen and homes the cursor, "@MORE@" pauses (the screen is kept as a
// page, then the board's prompt is written at the cursor, as a caller would
// see it before pressing a key), "@MOREON@" and "@MOREOFF@" vanish. The
// screen at the end of the file is the last page.
//
// The caller's terminal shows code page 437: each byte from 128 up is one
// cell holding its CP437 glyph. (libvterm's single-byte mode folds such
// bytes to 7 bits and takes 128-159 as C1 controls, so the bytes are given
// to it as the Unicode glyphs they stand for.)
#pragma once

#include <string>
#include <vector>

namespace kav::test {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
inline constexpr const char* kMorePrompt = "-- More --";

struct Cell {
  char32_t glyph = U' ';
  bool bold = false;
  bool blink = false;
  int fg = -1;  // 0-7 as set by SGR 30-37; -1 the terminal's default
  int bg = -1;  // 0-7 as set by SGR 40-47; -1 the terminal's default
};

// One screen as the caller sees it; rows and columns count from 1.
class Page {
 public:
  const Cell& at(int row, int column) const { return cells_[(row - 1) * kScreenColumns + (column - 1)]; }
  Cell& at(int row, int column) { return cells_[(row - 1) * kScreenColumns + (column - 1)]; }
  // The glyphs of columns first..last of `row`, as UTF-8.
  std::string Text(int row, int first = 1, int last = kScreenColumns) const;
  bool RowIsBlank(int row) const;

 private:
  std::vector<Cell> cells_ = std::vector<Cell>(kScreenRows * kScreenColumns);
};

// Plays a whole screen file and returns its pages: one per "@MORE@", then
// the screen at the end.
std::vector<Page> PlayScreen(const std::string& bytes);

// CP437 bytes as the UTF-8 of their glyphs, for writing expected texts.
std::string Cp437ToUtf8(const std::string& bytes);

}  // namespace kav::test
