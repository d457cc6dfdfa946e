// The caller's screen: a page of cells, a cursor and the attributes that the
// next printed character takes. The operations are the ones an ANSI terminal
// performs; AnsiDecoder maps bytes onto them.
#pragma once

#include <array>
#include <cstdint>

#include "cell.h"
#include "page.h"

namespace kav::krview {

class Screen {
 public:
  // Puts the byte at the cursor and moves right. Writing in column 80 leaves
  // the cursor there with a wrap pending: the next printed byte goes to
  // column 1 of the next row (scrolling at the bottom), while CR, LF or a
  // cursor move cancel the wrap. So a full 80-column row followed by CRLF
  // does not leave an empty row.
  void Print(std::uint8_t byte);
  void CarriageReturn();
  // Next row, same column; scrolls the screen up one row at the bottom.
  void LineFeed();
  // 1-based row and column; values below 1 count as 1, values past the
  // screen edge stop at the last row or column.
  void MoveTo(int row, int column);
  void MoveUp(int rows);
  void EraseToEndOfLine();
  void EraseToStartOfLine();
  void EraseLine();
  // Blanks every cell and homes the cursor.
  void Clear();

  Attributes& attributes() { return attributes_; }
  // Copies the screen as it stands into page, top row first.
  void CopyTo(Page& page) const;

 private:
  // row and column as on screen, 0-based.
  Cell& at(int row, int column) { return cells_[RingRow(row) * kColumns + column]; }
  const Cell& at(int row, int column) const { return cells_[RingRow(row) * kColumns + column]; }
  int RingRow(int row) const { return (top_ + row) % kRows; }
  void BlankRow(int row);
  void NextRow();
  void ScrollUp();
  // Erased cells keep the current background, as ANSI terminals do.
  Cell Blank() const;

  // The rows are a ring whose screen row 0 is ring row top_: a scroll moves
  // top_ and blanks one row, so a file of line feeds costs one row a line,
  // not the whole screen. A ring row known to be blank on a background
  // keeps 1 + that background in blank_ (0: it may hold anything), so
  // blanking it again costs nothing.
  std::array<Cell, kColumns * kRows> cells_{};
  std::array<int, kRows> blank_{};
  int top_ = 0;
  int row_ = 0;
  int column_ = 0;
  bool wrap_pending_ = false;
  Attributes attributes_;
};

}  // namespace kav::krview
