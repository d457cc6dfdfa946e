// Tells a list screen from other files before any of it is shown. Every list
// screen opens with a reset (ESC[) or a screen clear ("@CLS@"), so a file
// that opens otherwise (empty, binary, plain text) is refused. NUL bytes are
// no sign of junk: a list shows them where a name is missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kav::krview {

// Why bytes cannot be a list screen, or nothing when they can.
std::optional<std::string> WhyNotListScreen(std::string_view bytes);

// The whole file at path, refused (Failure) when it cannot be a list
// screen; larger than 16 MiB is no list screen.
std::string ReadListScreen(const std::string& path);

}  // namespace kav::krview
