// Writing one row's bytes at a place that has room for all of them: each
// piece is one copy of a known length, with no capacity check per piece
// (the room is made once per row), and the row's cursor placements share
// the "ESC[row;" they all begin with, formatted once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/decimal_digits.h"
#include "screens/escape_pieces.h"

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

class RowWriter {
 public:
  // Room for the digits and sign of any 64-bit number.
  static constexpr size_t kNumberRoom = 21;
  // Room for a cursor placement: ESC [ row ; column H.
  static constexpr size_t kCursorRoom = 2 + kNumberRoom + 1 + kNumberRoom + 1;

  [[gnu::always_inline]] RowWriter(char* at, long long row) : at_(at) {
    prefix_[0] = '\x1b';
    prefix_[1] = '[';
    char* end = PutDigits(prefix_ + 2, row);
    *end++ = ';';
    prefix_length_ = static_cast<size_t>(end - prefix_);
  }

  // Each piece is a few instructions; they are kept inline in the row
  // writers at every optimisation level, where a call would cost more.
  template <size_t N>
  [[gnu::always_inline]] void Put(const Piece<N>& piece) {
    std::memcpy(at_, piece.bytes, N);
    at_ += N;
  }
  [[gnu::always_inline]] void Put(std::string_view text) {
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  // A text that is N bytes long but for a damaged record: the usual
  // length is one fixed-size copy, with no call.
  template <size_t N>
  [[gnu::always_inline]] void PutField(std::string_view text) {
    at_ = PutFixedText<N>(at_, text);
  }
  // A text of a few bytes, such as a count (PutShortText).
  [[gnu::always_inline]] void PutShort(std::string_view text);
  [[gnu::always_inline]] void PutByte(char byte) { *at_++ = byte; }
  [[gnu::always_inline]] void PutNumber(uint64_t value) { at_ = PutDecimal(at_, value); }
  [[gnu::always_inline]] void PutNumber(int64_t value) { at_ = PutDecimal(at_, value); }
  // ESC[row;columnH, on the row the writer was made for.
  [[gnu::always_inline]] void PutCursorTo(long long column) {
    std::memcpy(at_, prefix_, sizeof prefix_);  // a fixed-size copy; only the prefix's bytes count
    at_ = PutDigits(at_ + prefix_length_, column);
    *at_++ = 'H';
  }

  char* end() const { return at_; }

 private:
  [[gnu::always_inline]] static char* PutDigits(char* at, long long value) { return PutScreenNumber(at, value); }

  char* at_;
  char prefix_[2 + kNumberRoom + 1 + 1];
  size_t prefix_length_;
};

inline void RowWriter::PutShort(std::string_view text) { at_ = PutShortText(at_, text); }

}  // namespace kav::screen
