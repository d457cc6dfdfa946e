// Boards for the end-to-end tests of the list programs: a board written by
// the board builder, plus the two area caches that the update run would
// leave beside KAVREN.CFG, written straight from the record layouts so a
// test knows every name and count that the lists will show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkboard/board.h"

namespace kav::test {

// What filearea.krd holds for one area: its bytes, then its files (the
// cache's own order and widths; not the update run's AreaCounts).
struct CachedAreaCounts {
  int32_t bytes = 0;
  int32_t files = 0;
};

// Writes `board` into `dir`, then messconf.krd (each conference's name and
// network) and filearea.krd (each area's name and `counts[n - 1]`; areas
// beyond `counts` get 0 and 0) in `dir`.
void WriteBoardWithCaches(const mkboard::Board& board, const std::vector<CachedAreaCounts>& counts,
                          const std::string& dir);

}  // namespace kav::test
