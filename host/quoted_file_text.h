// The one way a text from a file or a setting (a path, a name, a title) is
// quoted in a warning, a cause line or a report line: cut, so that no file
// can make the line long, and on a terminal with its control bytes shown as
// '?', so that no file can drive the terminal the line is shown on.
#pragma once

#include <string>
#include <string_view>

namespace kav {

// A quoted text keeps its first 200 bytes; "..." follows a cut.
inline constexpr size_t kQuotedTextLimit = 200;

// Where the line that quotes the text is written.
enum class QuoteTarget { kStandardError, kStandardOutput };

// `text` cut to its first 200 bytes (then "..."), its control bytes shown as
// '?' when `target` is a terminal; elsewhere (a log, a pipe) they stay.
std::string QuotedFileText(std::string_view text, QuoteTarget target = QuoteTarget::kStandardError);

// `text` with its control bytes (below 0x20, and DEL) shown as '?'.
std::string MaskedControlBytes(std::string_view text);

}  // namespace kav
