#include "list_screen_check.h"

namespace kav::krview {

std::optional<std::string> WhyNotListScreen(std::string_view bytes) {
  if (bytes.empty()) return "empty file, not a list screen";
  if (bytes.starts_with("\x1b[") || bytes.starts_with("@CLS@")) return std::nullopt;
  return "not a list screen (it begins with neither ESC[ nor @CLS@)";
}

}  // namespace kav::krview
