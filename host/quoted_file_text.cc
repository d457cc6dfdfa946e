/*
 * Prepares text for a message line: cuts it first, then masks control bytes if the target
 * descriptor is a terminal.
 */
#include "host/quoted_file_text.h"

#include <unistd.h>

namespace kav {

namespace {

// Unsigned matters: as negative signed values, bytes from 0x80 up would test below 0x20 and UTF-8
// text would be masked.
bool IsControlByte(unsigned char c) { return c < 0x20 || c == 0x7f; }

bool IsTerminal(QuoteTarget target) { return ::isatty(target == QuoteTarget::kStandardOutput ? 1 : 2) == 1; }

}  // namespace

std::string QuotedFileText(std::string_view text, QuoteTarget target) {
  const bool cut = text.size() > kQuotedTextLimit;
  std::string quoted = IsTerminal(target) ? MaskedControlBytes(text.substr(0, kQuotedTextLimit))
                                          : std::string(text.substr(0, kQuotedTextLimit));
  // The dots come on top of the limit, so a cut text is 203 bytes long.
  if (cut) quoted += "...";
  return quoted;
}

std::string MaskedControlBytes(std::string_view text) {
  std::string shown(text);
  for (char& c : shown)
    if (IsControlByte(static_cast<unsigned char>(c))) c = '?';
  return shown;
}

}  // namespace kav
