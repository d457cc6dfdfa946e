#include "screen.h"

#include <algorithm>

namespace krview {

void Screen::print(std::uint8_t byte) {
  if (wrapPending_) {
    wrapPending_ = false;
    column_ = 0;
    nextRow();
  }
  page_.at(row_, column_) = Cell{byte, attributes_};
  if (column_ == kColumns - 1) {
    wrapPending_ = true;
  } else {
    ++column_;
  }
}

void Screen::carriageReturn() {
  wrapPending_ = false;
  column_ = 0;
}

void Screen::lineFeed() {
  wrapPending_ = false;
  nextRow();
}

void Screen::moveTo(int row, int column) {
  wrapPending_ = false;
  row_ = std::clamp(row, 1, kRows) - 1;
  column_ = std::clamp(column, 1, kColumns) - 1;
}

void Screen::moveUp(int rows) {
  wrapPending_ = false;
  row_ = std::max(0, row_ - std::max(rows, 0));
}

void Screen::eraseToEndOfLine() {
  wrapPending_ = false;
  for (int c = column_; c < kColumns; ++c) page_.at(row_, c) = blank();
}

void Screen::eraseToStartOfLine() {
  wrapPending_ = false;
  for (int c = 0; c <= column_; ++c) page_.at(row_, c) = blank();
}

void Screen::eraseLine() {
  wrapPending_ = false;
  for (int c = 0; c < kColumns; ++c) page_.at(row_, c) = blank();
}

void Screen::clear() {
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) page_.at(r, c) = blank();
  }
  moveTo(1, 1);
}

void Screen::nextRow() {
  if (row_ == kRows - 1) {
    scrollUp();
  } else {
    ++row_;
  }
}

void Screen::scrollUp() {
  for (int r = 1; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) page_.at(r - 1, c) = page_.at(r, c);
  }
  for (int c = 0; c < kColumns; ++c) page_.at(kRows - 1, c) = blank();
}

Cell Screen::blank() const {
  Cell cell;
  cell.attributes.background = attributes_.background;
  return cell;
}

}  // namespace krview
