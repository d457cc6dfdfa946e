/*
 * Converts numbers to text and back. Both public readers share the scanner ReadNumber and differ
 * only in the bytes they skip; the printed forms wrap the trimmed ones, and FormatCountField pads
 * what GroupDigits returns.
 */
#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kav {

namespace {

// Reads the number at the start of `text`; `skip` tells which bytes are
// passed over wherever they stand.
template <typename Skip>
float ReadNumber(std::string_view text, Skip skip) {
  std::string digits;
  bool sign_allowed = true, point_seen = false, any_digit = false;
  bool negative = false;
  for (char c : text) {
    if (skip(c)) continue;
    if (sign_allowed && (c == '-' || c == '+')) {
      negative = c == '-';
      sign_allowed = false;
      continue;
    }
    // Any byte that is not skipped ends the place for a sign, so "5-3" reads as 5 and "--5" as 0.
    sign_allowed = false;
    if (c >= '0' && c <= '9') {
      digits += c;
      any_digit = true;
    } else if (c == '.' && !point_seen) {
      digits += c;
      point_seen = true;
    } else {
      break;
    }
  }
  // Texts such as "", "-" and "." stop here, so digits is not empty when front() is called.
  if (!any_digit) return 0.0f;
  if (digits.front() == '.') digits.insert(digits.begin(), '0');
  float value = 0.0f;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    // Too large for single precision, or too small to be anything but 0.
    std::string whole = digits.substr(0, digits.find('.'));
    // A nonzero digit before the point means the value was too large: 1 followed by 39 zeros gives
    // the largest float, while a 1 after "0." and 50 zeros gives 0.
    bool large = whole.find_first_not_of('0') != std::string::npos;
    value = large ? std::numeric_limits<float>::max() : 0.0f;
  }
  return negative ? -value : value;
}

}  // namespace

std::string TrimmedNumber(int64_t value) { return std::to_string(value); }

std::string TrimmedNumber(float value) {
  if (value == 0.0f) return "0";  // also -0
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return std::to_string(value);
  return std::string(buffer, result.ptr);
}

std::string PrintedNumber(int64_t value) {
  return value < 0 ? TrimmedNumber(value) + " " : " " + TrimmedNumber(value) + " ";
}

std::string PrintedNumber(float value) {
  // -0 is not less than 0, so it takes the blank sign position and prints as " 0 ".
  return value < 0 ? TrimmedNumber(value) + " " : " " + TrimmedNumber(value) + " ";
}

float ReadItemNumber(std::string_view text) {
  return ReadNumber(text, [](char) { return false; });
}

float ReadDropNumber(std::string_view text) {
  return ReadNumber(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

std::string GroupDigits(std::string_view decimal) {
  std::string result;
  size_t length = decimal.size();
  result.reserve(length + length / 3);
  for (size_t i = 1; i <= length; ++i) {
    result.insert(result.begin(), decimal[length - i]);
    // i counts characters from the right, and i != length keeps a comma off the front: "123456"
    // gives "123,456".
    if (i % 3 == 0 && i != length) result.insert(result.begin(), ',');
  }
  return result;
}

std::string FormatCountField(int64_t value) {
  constexpr size_t kWidth = 25;
  std::string grouped = GroupDigits(std::to_string(value));
  // Only the most negative value groups to 26 characters; it gives up its
  // first comma rather than its sign.
  if (grouped.size() > kWidth) grouped.erase(grouped.find(','), 1);
  // A 64-bit value has at most 20 characters and gains at most 6 commas, so after the cut above
  // the unsigned subtraction cannot wrap.
  return std::string(kWidth - grouped.size(), ' ') + grouped;
}

}  // namespace kav
