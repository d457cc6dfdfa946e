// The part of a text field that the two counting rules look at. Both rules
// test characters in columns 1 to 31 of a field and whether it has at least
// 31 characters, so a field is handed over as its first 31 characters and
// its length capped at 31; the rest of a long field is never copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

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

}  // namespace kav
