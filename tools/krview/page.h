// A page: the 80x25 cells of the screen at one moment.
#pragma once

#include <array>

#include "cell.h"

namespace kav::krview {

class Page {
 public:
  // row 0..kRows-1, column 0..kColumns-1; out-of-range indices are a bug.
  Cell& at(int row, int column) { return cells_[index(row, column)]; }
  const Cell& at(int row, int column) const { return cells_[index(row, column)]; }

  friend bool operator==(const Page&, const Page&) = default;

 private:
  static int index(int row, int column) { return row * kColumns + column; }

  std::array<Cell, kColumns * kRows> cells_{};
};

}  // namespace kav::krview
