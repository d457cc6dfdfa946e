// Text converted from one character set to another by the system's
// iconv(3), such as code page 437 into UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kav {

class TextConversion {
 public:
  // `to` and `from` are iconv's names ("UTF-8", "CP437"). Throws Failure
  // ("cannot convert", "CP437 to UTF-8 with iconv") when the system knows
  // no such conversion.
  TextConversion(const std::string& to, const std::string& from);
  ~TextConversion();
  TextConversion(const TextConversion&) = delete;
  TextConversion& operator=(const TextConversion&) = delete;

  // `text` converted whole, each time from a fresh shift state; nothing
  // when the system cannot convert all of it.
  std::optional<std::string> Convert(std::string_view text);

 private:
  void* handle_;  // the iconv_t
};

}  // namespace kav
