// The part of a text field that the two counting rules look at. Both rules
// test characters in columns 1 to 31 of a field and whether it has at least
// 31 characters, so a field is handed over as its first 31 characters and
// its length capped at 31; the rest of a long field is never copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace kav {

inline constexpr size_t kFieldHeadWidth = 31;

struct FieldHead {
  const unsigned char* data = nullptr;
  size_t length = 0;  // the field's length, or kFieldHeadWidth when longer

  // The character in column `column` (from 1), or 0 when the field is
  // shorter. A field never holds a NUL (the read skips them).
  unsigned char Column(size_t column) const { return column <= length ? data[column - 1] : 0; }

  std::string_view text() const { return {reinterpret_cast<const char*>(data), length}; }
};

// The number in columns `first` to `last` of the field (fewer when it ends
// sooner): leading blanks removed, then the decimal digits at its start. No
// digit there, a sign included, gives 0.
inline int64_t ColumnNumber(const FieldHead& field, size_t first, size_t last) {
  size_t column = first;
  while (field.Column(column) == ' ' && column <= last) ++column;
  int64_t value = 0;
  for (; column <= last; ++column) {
    unsigned char c = field.Column(column);
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

namespace column_number {
// Eight digit values, most significant in the first byte, joined: pairs,
// then fours, then all eight, each step one multiplication.
inline int64_t JoinDigits(uint64_t v) {
  v = (v * (10 * 256 + 1)) >> 8;
  v = ((v & 0x00ff00ff00ff00ffULL) * (100 * 65536 + 1)) >> 16;
  v = ((v & 0x0000ffff0000ffffULL) * (10000 * 4294967296ULL + 1)) >> 32;
  return static_cast<int64_t>(v & 0xffffffffULL);
}

// EightColumnNumber for any eight bytes x.
[[gnu::noinline, gnu::cold]] inline int64_t AnyEight(uint64_t x) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL, kLow7 = 0x7f7f7f7f7f7f7f7fULL;
  // Per byte, the high bit set exactly where the byte is a blank, a digit.
  const uint64_t b = x ^ (0x20 * kOnes);
  const uint64_t blank = ~(((b & kLow7) + kLow7) | b | kLow7);
  const uint64_t low = x & kLow7;
  const uint64_t digit = ((low + 0x50 * kOnes) & ~(low + 0x46 * kOnes) & ~x) & kHigh;
  const uint64_t nonblank = ~blank & kHigh;
  if (nonblank == 0) return 0;
  const int first = __builtin_ctzll(nonblank) >> 3;               // first byte that is no blank
  const uint64_t stops = ~digit & kHigh & (~0ULL << (8 * first));  // no digit, from there on
  const int last = stops == 0 ? 8 : __builtin_ctzll(stops) >> 3;  // first byte after the digits
  if (last == first) return 0;
  // The digits' values moved to the top bytes, the bytes before them zero.
  uint64_t v = (x & 0x0f * kOnes) << (8 * (8 - last));  // a digit's low half is its value
  v &= ~0ULL << (8 * (8 - last + first));
  return JoinDigits(v);
}
}  // namespace column_number

namespace column_number {
// True when each of the eight bytes of x is a blank or a digit and no blank
// follows a digit: the usual size, read in a few steps. Byte compares where
// the vector unit is at hand, else the same test on the word's bits.
inline bool BlanksThenDigits(uint64_t x) {
#if defined(__SSE2__) && defined(__x86_64__)
  const __m128i v = _mm_cvtsi64_si128(static_cast<long long>(x));
  const __m128i values = _mm_sub_epi8(v, _mm_set1_epi8('0'));
  const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values);
  const unsigned digits = static_cast<unsigned>(_mm_movemask_epi8(digit)) & 0xffu;
  const unsigned blanks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')))) & 0xffu;
  return (digits | blanks) == 0xffu && (blanks & (blanks + 1)) == 0;
#else
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  const uint64_t low = x & 0x0f * kOnes;   // a digit's value; 0 for a blank
  const uint64_t bit4 = x & 0x10 * kOnes;  // 0x10 in each byte 0x30-0x3f (and others)
  // Each byte is a blank or 0x30-0x3f exactly when x reads as built from
  // them; such a byte is a digit when its low half is below 10; and no
  // blank follows a digit.
  const uint64_t as_built = 0x20 * kOnes | bit4 | (low & (bit4 - (bit4 >> 4)));
  return ((x ^ as_built) | ((low + 0x06 * kOnes) & 0x10 * kOnes) | ((bit4 << 8) & ~bit4)) == 0;
#endif
}

inline uint64_t LoadEight(const unsigned char* columns) {
  uint64_t x;
  std::memcpy(&x, columns, 8);  // column k+1 of the eight in byte k
  return x;
}

inline constexpr uint64_t kDigitValues = 0x0f0f0f0f0f0f0f0fULL;  // a digit's low half is its value
}  // namespace column_number

// ColumnNumber over exactly eight columns that the field holds, starting
// at `columns`, worked out on all eight bytes at once: the file lists' size
// columns are read for every line, and loops over a varying number of
// blanks and digits cost more in mispredicted branches than the rest of
// the line's scan. The usual size, blanks and then digits up to the last
// column, is told and read in a few steps; anything else goes the long way.
inline int64_t EightColumnNumber(const unsigned char* columns) {
  const uint64_t x = column_number::LoadEight(columns);
  return column_number::BlanksThenDigits(x) ? column_number::JoinDigits(x & column_number::kDigitValues)
                                            : column_number::AnyEight(x);
}

// The sum of many EightColumnNumbers, exact, for counting a block's sizes:
// the usual size's digits are added column by column into 16-bit lanes,
// and the lanes are joined with their powers of ten only before they could
// overflow and at the end, so a size costs a few additions instead of the
// multiplications of JoinDigits. Sizes of any other shape are read the long
// way and added apart.
class ColumnSums {
 public:
  ColumnSums() {
#if defined(__SSE2__) && defined(__x86_64__)
    // The constants are made once and held like variables (the empty asm
    // hides their values): the compiler would otherwise build each anew at
    // every use in the scan loop.
    asm("" : "+x"(zeros_), "+x"(nines_), "+x"(blanks_));
#endif
  }

  // Adds the number in the eight columns at `columns`; true when it is not 0.
  bool Add(const unsigned char* columns) {
#if defined(__SSE2__) && defined(__x86_64__)
    // Byte compares: which columns hold a digit, which a blank.
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(columns));
    const __m128i values = _mm_sub_epi8(v, zeros_);
    const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(values, nines_), values);
    const unsigned digits = static_cast<unsigned>(_mm_movemask_epi8(digit));
    const unsigned blanks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blanks_)));
    // Each a blank or a digit, and no blank after a digit.
    if ((digits | blanks) != 0xffu || (blanks & (blanks + 1)) != 0) [[unlikely]]
      return AddTheLongWay(columns);
    const __m128i column_digits = _mm_and_si128(values, digit);  // 0 for a blank
    lanes_ = _mm_add_epi16(lanes_, _mm_unpacklo_epi8(column_digits, _mm_setzero_si128()));
    const bool nonzero = _mm_cvtsi128_si64(column_digits) != 0;
#else
    const uint64_t x = column_number::LoadEight(columns);
    if (!column_number::BlanksThenDigits(x)) [[unlikely]]
      return AddTheLongWay(columns);
    const uint64_t column_digits = x & column_number::kDigitValues;
    even_ += column_digits & kEvenColumns;  // lane j: column 2j
    odd_ += (column_digits >> 8) & kEvenColumns;  // lane j: column 2j + 1
    const bool nonzero = column_digits != 0;
#endif
    if (--room_ == 0) [[unlikely]]
      Fold();
    return nonzero;
  }

  int64_t Total() const { return others_ + Joined(); }

 private:
  // Sums a lane can take before it could pass 65535: nine at most each.
  static constexpr unsigned kRoom = 65535 / 9;

  // The lanes' value: column k (from 0) weighs 10^(7-k).
  int64_t Joined() const {
    uint16_t lanes[8];
#if defined(__SSE2__) && defined(__x86_64__)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), lanes_);
#else
    for (int j = 0; j < 4; ++j) {
      lanes[2 * j] = static_cast<uint16_t>(even_ >> (16 * j));
      lanes[2 * j + 1] = static_cast<uint16_t>(odd_ >> (16 * j));
    }
#endif
    int64_t value = 0;
    for (const uint16_t lane : lanes) value = value * 10 + lane;
    return value;
  }
  [[gnu::noinline]] bool AddTheLongWay(const unsigned char* columns) {
    const int64_t value = column_number::AnyEight(column_number::LoadEight(columns));
    others_ += value;
    return value != 0;
  }
  [[gnu::noinline]] void Fold() {
    others_ += Joined();
#if defined(__SSE2__) && defined(__x86_64__)
    lanes_ = _mm_setzero_si128();
#else
    even_ = odd_ = 0;
#endif
    room_ = kRoom;
  }

#if defined(__SSE2__) && defined(__x86_64__)
  __m128i zeros_ = _mm_set1_epi8('0'), nines_ = _mm_set1_epi8(9), blanks_ = _mm_set1_epi8(' ');
  __m128i lanes_ = _mm_setzero_si128();  // lane k: the digits of column k
#else
  static constexpr uint64_t kEvenColumns = 0x00ff00ff00ff00ffULL;
  uint64_t even_ = 0, odd_ = 0;
#endif
  unsigned room_ = kRoom;
  int64_t others_ = 0;  // the sizes read the long way, and the lanes folded so far
};

}  // namespace kav
