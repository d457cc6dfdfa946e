// The update run's console screen: a two-line header, then one progress
// line per conference on row 10 and one per area on row 11, each rewritten
// in place. Both fixed texts end in column 38, so every number's sign blank
// falls in column 39 on both rows.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/console.h"

namespace kav {

struct ProgressLine {
  int row;
  int column;
  std::string_view text;
};

inline constexpr ProgressLine kConferenceProgress{10, 2, "KAVREN Updating MESSAGE Conference # "};
inline constexpr ProgressLine kAreaProgress{11, 11, "KAVREN updating FILE Area # "};

// Clears the console and writes "KAV-REN " (yellow), the version (white) and
// "Updating File & Message Area Data..." (light cyan).
void ShowUpdateHeader(Console& console);

// The fixed text (blue) at the line's place, then `n` in the printed number
// form and one more blank (cyan), and a line end. Flushed, so a sysop
// watching sees the run advance.
void ShowProgress(Console& console, const ProgressLine& line, uint64_t n);

}  // namespace kav
