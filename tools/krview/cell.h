// One character cell of the caller's 80x25 screen.
#pragma once

#include <cstdint>

namespace kav::krview {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

// Colours are the eight ANSI indices: 0 black, 1 red, 2 green, 3 yellow,
// 4 blue, 5 magenta, 6 cyan, 7 white. Bold means a bright foreground.
struct Attributes {
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  bool bold = false;
  bool blink = false;

  friend bool operator==(const Attributes&, const Attributes&) = default;
};

struct Cell {
  std::uint8_t byte = ' ';  // code page 437
  Attributes attributes;

  friend bool operator==(const Cell&, const Cell&) = default;
};

// Bytes that code page 437 text never shows as a glyph here: the C0
// controls and DEL. Every view draws them as a blank.
inline bool IsControlByte(std::uint8_t byte) { return byte < 0x20 || byte == 0x7F; }

}  // namespace kav::krview
