#include "cp437_glyphs.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

#include "host/failure.h"

namespace kav::krview {

namespace {

// Closes the iconv descriptor on every way out of the constructor.
class IconvHandle {
 public:
  IconvHandle() : handle_(iconv_open("UTF-8", "CP437")) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw SystemFailure("cannot convert", "CP437 to UTF-8 with iconv", errno);
    }
  }
  ~IconvHandle() { iconv_close(handle_); }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;

  // The UTF-8 text of one byte, or empty when iconv has none for it.
  std::string Convert(std::uint8_t byte) {
    char in = static_cast<char>(byte);
    char out[8];
    char* in_pointer = &in;
    char* out_pointer = out;
    std::size_t in_left = 1;
    std::size_t out_left = sizeof out;
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);  // fresh shift state
    if (iconv(handle_, &in_pointer, &in_left, &out_pointer, &out_left) == static_cast<std::size_t>(-1)) {
      return {};
    }
    return std::string(out, static_cast<std::size_t>(out_pointer - out));
  }

 private:
  iconv_t handle_;
};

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
  IconvHandle iconv;
  for (int byte = 0; byte < 256; ++byte) {
    std::string text = iconv.Convert(static_cast<std::uint8_t>(byte));
    if (text.empty()) text = "\xEF\xBF\xBD";  // U+FFFD: iconv has no glyph for it
    if (IsControlText(text)) text = " ";
    glyphs_[byte] = std::move(text);
  }
}

}  // namespace kav::krview
