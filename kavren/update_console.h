// The update run's console screen: a two-line header, then one progress
// line per conference on row 10 and one per area on row 11, each rewritten
// in place. Both fixed texts end in column 38, so every number's sign blank
// falls in column 39 on both rows.
#pragma once

#include "common/progress_line.h"
#include "host/console.h"

namespace kav {

inline constexpr ProgressLine kConferenceProgress{10, 2, "KAVREN Updating MESSAGE Conference # "};
inline constexpr ProgressLine kAreaProgress{11, 11, "KAVREN updating FILE Area # "};

// Clears the console and writes "KAV-REN " (yellow), the version (white) and
// "Updating File & Message Area Data..." (light cyan).
void ShowUpdateHeader(Console& console);

// The progress line of one record. The update run spends long on some
// areas, so on a terminal each line is flushed at once for a sysop who
// watches; into a pipe or a log it stays buffered.
void ShowUpdateProgress(Console& console, const ProgressLine& line, uint64_t n);

}  // namespace kav
