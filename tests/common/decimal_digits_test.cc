// Decimal digits written in place: the same bytes as std::to_chars for
// every digit count, at each power of ten and either side of it, and at
// both ends of the 64-bit ranges.
#include "common/decimal_digits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kav {
namespace {

std::vector<uint64_t> Boundaries() {
  std::vector<uint64_t> values = {0, std::numeric_limits<uint64_t>::max()};
  uint64_t power = 1;
  for (int digits = 1; digits <= 20; ++digits) {
    values.insert(values.end(), {power - 1, power, power + 1, power * 2 - 1});
    if (digits < 20) power *= 10;
  }
  for (int bit = 0; bit < 64; ++bit) values.insert(values.end(), {uint64_t{1} << bit, (uint64_t{1} << bit) - 1});
  return values;
}

std::string ToChars(auto value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

TEST(DecimalDigitsTest, UnsignedValuesMatchToChars) {
  for (uint64_t value : Boundaries()) {
    char text[20];
    const std::string expected = ToChars(value);
    EXPECT_EQ(std::string(text, PutDecimal(text, value)), expected) << value;
    EXPECT_EQ(DecimalLength(value), static_cast<int>(expected.size())) << value;
  }
}

TEST(DecimalDigitsTest, SignedValuesMatchToChars) {
  std::vector<int64_t> values = {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
  for (uint64_t value : Boundaries()) {
    const auto v = static_cast<int64_t>(value);
    values.push_back(v);
    if (v != std::numeric_limits<int64_t>::min()) values.push_back(-v);
  }
  for (int64_t value : values) {
    char text[21];
    EXPECT_EQ(std::string(text, PutDecimal(text, value)), ToChars(value)) << value;
  }
}

}  // namespace
}  // namespace kav
