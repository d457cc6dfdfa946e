/*
 * Carries out the cursor moves, printing and erasing of the screen on a ring of rows, which only a
 * scroll turns. Every cursor move or erase drops a pending wrap, and every write to cells must
 * also update blank_, or a later BlankRow would skip a row that holds text.
 */
#include "screen.h"

#include <algorithm>

namespace kav::krview {

void Screen::Print(std::uint8_t byte) {
  if (wrap_pending_) {
    wrap_pending_ = false;
    column_ = 0;
    NextRow();
  }
  at(row_, column_) = Cell{byte, attributes_};
  blank_[RingRow(row_)] = 0;
  if (column_ == kColumns - 1) {
    wrap_pending_ = true;
  } else {
    ++column_;
  }
}

void Screen::CarriageReturn() {
  wrap_pending_ = false;
  column_ = 0;
}

void Screen::LineFeed() {
  wrap_pending_ = false;
  NextRow();
}

void Screen::MoveTo(int row, int column) {
  wrap_pending_ = false;
  // Row 30 becomes 25 and is kept as 24.
  row_ = std::clamp(row, 1, kRows) - 1;
  column_ = std::clamp(column, 1, kColumns) - 1;
}

void Screen::MoveUp(int rows) {
  wrap_pending_ = false;
  row_ = std::max(0, row_ - std::max(rows, 0));
}

void Screen::EraseToEndOfLine() {
  wrap_pending_ = false;
  for (int c = column_; c < kColumns; ++c) at(row_, c) = Blank();
  // Marked as unknown because the cells left of the cursor may hold text.
  blank_[RingRow(row_)] = 0;
}

void Screen::EraseToStartOfLine() {
  wrap_pending_ = false;
  for (int c = 0; c <= column_; ++c) at(row_, c) = Blank();
  blank_[RingRow(row_)] = 0;
}

void Screen::EraseLine() {
  wrap_pending_ = false;
  BlankRow(row_);
}

void Screen::Clear() {
  for (int r = 0; r < kRows; ++r) BlankRow(r);
  MoveTo(1, 1);
}

void Screen::CopyTo(Page& page) const {
  for (int r = 0; r < kRows; ++r) {
    const Cell* row = &at(r, 0);
    std::copy(row, row + kColumns, &page.at(r, 0));
  }
}

void Screen::NextRow() {
  if (row_ == kRows - 1) {
    ScrollUp();
  } else {
    ++row_;
  }
}

void Screen::ScrollUp() {
  // The old second row becomes the top: with top_ at 24, RingRow(1) is 25 % 25, so 0. The old top
  // row is now the bottom one and still holds its text until it is blanked.
  top_ = RingRow(1);
  BlankRow(kRows - 1);
}

void Screen::BlankRow(int row) {
  int& known = blank_[RingRow(row)];
  // A row blanked on background 4 keeps 5, so blanking it on background 0, which wants 1, fills it
  // again.
  int wanted = 1 + attributes_.background;
  if (known == wanted) return;
  Cell* first = &at(row, 0);
  std::fill(first, first + kColumns, Blank());
  known = wanted;
}

Cell Screen::Blank() const {
  Cell cell;
  cell.attributes.background = attributes_.background;
  return cell;
}

}  // namespace kav::krview
