// Numbers as text, both ways. A number becomes text in one of two forms:
// the trimmed form (digits, a leading "-" when negative, no blank; a whole
// value has no decimal point) and the printed form of the console (a sign
// position, blank or "-", then the digits and one blank).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kav {

std::string TrimmedNumber(int64_t value);
// The shortest decimal text that reads back as the same single-precision
// value, never in exponent form: 10 gives "10", 10.5 gives "10.5".
std::string TrimmedNumber(float value);

std::string PrintedNumber(int64_t value);
std::string PrintedNumber(float value);

// The number at the start of an item's text: an optional sign, digits, an
// optional decimal point and fraction; the rest is ignored; no number
// gives 0.
float ReadItemNumber(std::string_view text);

// The same, except that blanks, tabs, CR and LF are skipped wherever they
// stand while the number is read ("2 400" reads as 2400). This is how the
// drop file's lines and a level on the command line are read.
float ReadDropNumber(std::string_view text);

// A comma after every third character counted from the right, never in
// front of the leftmost: "1234567" gives "1,234,567".
std::string GroupDigits(std::string_view decimal);

// `value` grouped with commas and right-aligned in exactly 25 characters
// (the widest 64-bit count fits).
std::string FormatCountField(int64_t value);

}  // namespace kav
