// The progress line every pass shows on the console, rewritten in place for
// each record: a fixed text in blue at its place, then the record number in
// the console's printed form and one more blank in cyan, and a line end.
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

// Shows the line for record `n`, through the console's buffer.
void ShowProgress(Console& console, const ProgressLine& line, uint64_t n);

}  // namespace kav
