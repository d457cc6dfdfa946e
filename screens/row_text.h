// Appending to a screen's row buffer: numbers as decimal digits and cursor
// placements, written straight into the buffer with std::to_chars, so that
// a row is built without a temporary string.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>

#include "common/decimal_digits.h"

namespace kav::screen {

// The decimal digits of `value`, with a leading "-" when negative.
template <typename Integer>
void AppendNumber(std::string& out, Integer value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<size_t>(end - digits));
}

// ESC[row;columnH.
void AppendCursorTo(std::string& out, long long row, long long column);

// The number of decimal digits of `n`.
inline int DigitCount(uint64_t n) { return DecimalLength(n); }

}  // namespace kav::screen
