// Decimal digits written straight into a buffer, two at a time from a
// table: what the list rows and the progress lines do for every record,
// so it costs a few instructions a digit pair and no call. The bytes are
// those of std::to_chars.
#pragma once

#include <cstdint>
#include <cstring>

namespace kav {

namespace decimal_detail {
inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
}  // namespace decimal_detail

// The number of decimal digits of `value`.
[[gnu::always_inline]] inline int DecimalLength(uint64_t value) {
  int digits = 1;
  for (; value >= 10000; value /= 10000) digits += 4;
  return digits + (value >= 10) + (value >= 100) + (value >= 1000);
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
