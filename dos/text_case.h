// Case folding of ASCII letters only: DOS names, drive letters and board
// texts change and compare case letter by letter, and every other byte
// (CP437 above 127 among them) stays as it is, whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace kav {

constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
constexpr char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Letters a-z turned into A-Z; every other byte stays.
std::string UpperCase(std::string text);

// True when a and b are equal with ASCII letters compared without case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kav
