#include "list_screen_check.h"

#include "host/failure.h"
#include "host/whole_file.h"

namespace kav::krview {

namespace {

// A list screen of a few hundred pages is well below this; a larger file is
// no list screen.
constexpr size_t kMaxScreenBytes = 16u << 20;

}  // namespace

std::optional<std::string> WhyNotListScreen(std::string_view bytes) {
  if (bytes.empty()) return "empty file, not a list screen";
  if (bytes.starts_with("\x1b[") || bytes.starts_with("@CLS@")) return std::nullopt;
  return "not a list screen (it begins with neither ESC[ nor @CLS@)";
}

std::string ReadListScreen(const std::string& path) {
  std::string bytes = ReadWholeFile(path, kMaxScreenBytes);
  if (auto why = WhyNotListScreen(bytes)) throw Failure("cannot show", path, *why);
  return bytes;
}

}  // namespace kav::krview
