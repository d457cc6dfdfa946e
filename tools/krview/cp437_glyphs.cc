#include "cp437_glyphs.h"

#include "host/text_conversion.h"

namespace kav::krview {

namespace {

// True for UTF-8 text of one C0 control, DEL or C1 control.
bool IsControlText(const std::string& text) {
  if (text.size() == 1) {
    auto c = static_cast<unsigned char>(text[0]);
    return c < 0x20 || c == 0x7F;
  }
  // U+0080..U+009F encode as C2 80..C2 9F.
  return text.size() == 2 && static_cast<unsigned char>(text[0]) == 0xC2 &&
         static_cast<unsigned char>(text[1]) < 0xA0;
}

}  // namespace

Cp437Glyphs::Cp437Glyphs() {
  TextConversion to_utf8("UTF-8", "CP437");
  for (int byte = 0; byte < 256; ++byte) {
    std::string text = to_utf8.Convert(std::string(1, static_cast<char>(byte))).value_or("");
    if (text.empty()) text = "\xEF\xBF\xBD";  // U+FFFD: iconv has no glyph for it
    if (IsControlText(text)) text = " ";
    glyphs_[byte] = std::move(text);
  }
}

}  // namespace kav::krview
