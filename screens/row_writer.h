// Writing a row's texts and numbers at a place that has room for all of
// them: each is one or two copies of a known length, with no capacity check
// (the room is made once per row) and no call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/decimal_digits.h"

namespace kav::screen {

// Writes a text of a few bytes, such as a count, at `at` in at most two
// fixed-size copies that may overlap, with no call (one longer than 32 bytes
// in one copy), and returns its end.
[[gnu::always_inline]] inline char* PutShortText(char* at, std::string_view text) {
  const char* from = text.data();
  const size_t n = text.size();
  if (n > 32) {
    std::memcpy(at, from, n);
  } else if (n >= 16) {
    std::memcpy(at, from, 16);
    std::memcpy(at + n - 16, from + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(at, from, 8);
    std::memcpy(at + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(at, from, 4);
    std::memcpy(at + n - 4, from + n - 4, 4);
  } else if (n > 0) {
    at[0] = from[0];
    at[n / 2] = from[n / 2];
    at[n - 1] = from[n - 1];
  }
  return at + n;
}

// The decimal digits of `value`; the rows and columns of a screen (below
// 100) take the short way.
[[gnu::always_inline]] inline char* PutScreenNumber(char* at, long long value) {
  if (value >= 0 && value < 10) {
    *at = static_cast<char>('0' + value);
    return at + 1;
  }
  if (value >= 10 && value < 100) {
    std::memcpy(at, decimal_detail::kPairs + 2 * value, 2);
    return at + 2;
  }
  return PutDecimal(at, static_cast<int64_t>(value));
}

// A text that is N bytes long but for a damaged record: the usual length
// is one fixed-size copy, with no call.
template <size_t N>
[[gnu::always_inline]] inline char* PutFixedText(char* at, std::string_view text) {
  if (text.size() == N) {
    std::memcpy(at, text.data(), N);
    return at + N;
  }
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

}  // namespace kav::screen
