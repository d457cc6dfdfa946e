#include "host/text_conversion.h"

#include <iconv.h>

#include <cerrno>

#include "host/failure.h"

namespace kav {

namespace {

iconv_t Handle(void* handle) { return static_cast<iconv_t>(handle); }

}  // namespace

TextConversion::TextConversion(const std::string& to, const std::string& from)
    : handle_(iconv_open(to.c_str(), from.c_str())) {
  // iconv_open signals failure with -1, not null. Throwing here means the destructor does not run,
  // so the invalid handle is not closed.
  if (Handle(handle_) == reinterpret_cast<iconv_t>(-1)) {
    throw SystemFailure("cannot convert", from + " to " + to + " with iconv", errno);
  }
}

TextConversion::~TextConversion() { iconv_close(Handle(handle_)); }

std::optional<std::string> TextConversion::Convert(std::string_view text) {
  iconv(Handle(handle_), nullptr, nullptr, nullptr, nullptr);  // fresh shift state
  // Three bytes of text start with 20 bytes of room; the added 8 keeps the size above zero for
  // empty text, so doubling can grow it.
  std::string out(4 * text.size() + 8, '\0');
  char* in_pointer = const_cast<char*>(text.data());  // iconv does not write through it
  std::size_t in_left = text.size();
  std::size_t done = 0;
  for (;;) {
    char* out_pointer = out.data() + done;
    std::size_t out_left = out.size() - done;
    const std::size_t result = iconv(Handle(handle_), &in_pointer, &in_left, &out_pointer, &out_left);
    // Counted before the result is tested: on E2BIG iconv has already converted a part and moved
    // in_pointer, and the next pass continues from there.
    done = static_cast<std::size_t>(out_pointer - out.data());
    if (result != static_cast<std::size_t>(-1)) break;
    if (errno != E2BIG) return std::nullopt;
    out.resize(2 * out.size());
  }
  out.resize(done);
  return out;
}

}  // namespace kav
