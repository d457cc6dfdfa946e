#include "visible_text.h"

#include <cstdint>

namespace kav::krview {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the valid UTF-8 sequence at the front of rest, 0 when the
// first byte starts none: no overlong forms, no surrogates, nothing above
// U+10FFFF.
std::size_t SequenceLength(std::string_view rest) {
  auto byte = [&rest](std::size_t i) { return static_cast<std::uint8_t>(rest[i]); };
  std::uint8_t lead = byte(0);
  std::size_t length = 0;
  std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead == 0xE0) length = 3, low = 0xA0;
  else if (lead == 0xED) length = 3, high = 0x9F;
  else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
  else if (lead == 0xF0) length = 4, low = 0x90;
  else if (lead == 0xF4) length = 4, high = 0x8F;
  else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
  else return 0;
  if (rest.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// U+2400 + byte for C0 controls, U+2421 for DEL.
std::string ControlPicture(std::uint8_t byte) {
  unsigned code = byte == 0x7F ? 0x2421 : 0x2400 + byte;
  std::string picture;
  picture += static_cast<char>(0xE0 | (code >> 12));
  picture += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  picture += static_cast<char>(0x80 | (code & 0x3F));
  return picture;
}

}  // namespace

std::string VisibleText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    std::string_view rest = bytes.substr(at);
    std::size_t length = SequenceLength(rest);
    auto lead = static_cast<std::uint8_t>(rest[0]);
    if (length == 0) {
      text += kReplacement;
      length = 1;
    } else if (length == 1 && (lead < 0x20 || lead == 0x7F)) {
      text += ControlPicture(lead);
    } else if (length == 2 && lead == 0xC2 && static_cast<std::uint8_t>(rest[1]) < 0xA0) {
      text += kReplacement;  // U+0080..U+009F
    } else {
      text += rest.substr(0, length);
    }
    at += length;
  }
  return text;
}

}  // namespace kav::krview
