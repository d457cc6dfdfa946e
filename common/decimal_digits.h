// Decimal digits written straight into a buffer, two at a time from a
// table: what the list rows and the progress lines do for every record,
// so it costs a few instructions a digit pair and no call. The bytes are
// those of std::to_chars.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace kav {

namespace decimal_detail {
inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// kPowers[t] is 10^t for t from 1 to 19; kPowers[0] is 0, so that 0 has
// one digit like the other one-digit values.
inline constexpr uint64_t kPowers[20] = {0,
                                         10,
                                         100,
                                         1000,
                                         10000,
                                         100000,
                                         1000000,
                                         10000000,
                                         100000000,
                                         1000000000,
                                         10000000000,
                                         100000000000,
                                         1000000000000,
                                         10000000000000,
                                         100000000000000,
                                         1000000000000000,
                                         10000000000000000,
                                         100000000000000000,
                                         1000000000000000000,
                                         10000000000000000000u};
}  // namespace decimal_detail

// The number of decimal digits of `value`, with no loop: the bit length
// times log10(2) (1233 / 4096) is the digit count or one less, and one
// compare with a power of ten tells which.
[[gnu::always_inline]] inline int DecimalLength(uint64_t value) {
  const int bits = std::bit_width(value | 1);
  const int t = (bits * 1233) >> 12;
  return t + (value >= decimal_detail::kPowers[t]);
}

// Writes the digits of `value` at `at` (room for 20) and returns their end:
// from the last pair to the first, in place.
[[gnu::always_inline]] inline char* PutDecimal(char* at, uint64_t value) {
  char* const end = at + DecimalLength(value);
  char* first = end;
  while (value >= 100) {
    first -= 2;
    std::memcpy(first, decimal_detail::kPairs + 2 * (value % 100), 2);
    value /= 100;
  }
  if (value >= 10) {
    std::memcpy(first - 2, decimal_detail::kPairs + 2 * value, 2);
  } else {
    first[-1] = static_cast<char>('0' + value);
  }
  return end;
}

// The same with a leading "-" for a negative value (room for 21).
[[gnu::always_inline]] inline char* PutDecimal(char* at, int64_t value) {
  if (value >= 0) return PutDecimal(at, static_cast<uint64_t>(value));
  *at++ = '-';
  return PutDecimal(at, ~static_cast<uint64_t>(value) + 1);
}

}  // namespace kav
