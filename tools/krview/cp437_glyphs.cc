#include "cp437_glyphs.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

#include "krview_error.h"

namespace krview {

namespace {

// Closes the iconv descriptor on every way out of the constructor.
class IconvHandle {
 public:
  IconvHandle() : handle_(iconv_open("UTF-8", "CP437")) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw KrviewError(std::string("iconv cannot convert CP437 to UTF-8: ") + std::strerror(errno));
    }
  }
  ~IconvHandle() { iconv_close(handle_); }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;

  // The UTF-8 text of one byte, or empty when iconv has none for it.
  std::string convert(std::uint8_t byte) {
    char in = static_cast<char>(byte);
    char out[8];
    char* inPointer = &in;
    char* outPointer = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);  // fresh shift state
    if (iconv(handle_, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) {
      return {};
    }
    return std::string(out, static_cast<std::size_t>(outPointer - out));
  }

 private:
  iconv_t handle_;
};

// True for UTF-8 text of one C0 control, DEL or C1 control.
bool isControlText(const std::string& text) {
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
  IconvHandle iconv;
  for (int byte = 0; byte < 256; ++byte) {
    std::string text = iconv.convert(static_cast<std::uint8_t>(byte));
    if (text.empty()) text = "\xEF\xBF\xBD";  // U+FFFD: iconv has no glyph for it
    if (isControlText(text)) text = " ";
    glyphs_[byte] = std::move(text);
  }
}

}  // namespace krview
