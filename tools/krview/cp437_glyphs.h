// The UTF-8 text of each code page 437 byte, as iconv(3) converts it. The
// table is filled once from iconv, byte by byte, so the views need no
// conversion state. Bytes that iconv turns into control characters (0-31
// and 127) are shown as a blank.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kav::krview {

class Cp437Glyphs {
 public:
  // Throws kav::Failure when iconv knows no CP437.
  Cp437Glyphs();

  std::string_view operator[](std::uint8_t byte) const { return glyphs_[byte]; }

 private:
  std::array<std::string, 256> glyphs_;
};

}  // namespace kav::krview
