// The bytes of one row of each list, and the pieces they share.
#pragma once

#include <cstdint>
#include <string>

#include "common/area_caches.h"
#include "common/host_records.h"

namespace kav::screen {

// The column where a list number starts so that it ends in column 3:
// 4 - digits (a four-digit number gives column parameter 0, as the board's
// terminals take it); numbers of five or more digits start in column 1.
long long NumberColumn(uint64_t n);

// Conference n on screen row `row`.
std::string ConferenceRow(uint64_t n, long long row, const ConferenceRecord& record,
                          const ConferenceCacheRecord& cache);

// File area n on screen row `row`; the CD mark (for a CD-ROM area) in
// foreground `cd_mark_foreground` on blue; the name drawn again in dark grey
// when `greyed`.
std::string AreaRow(uint64_t n, long long row, const FileAreaRecord& record, const AreaCacheRecord& cache,
                    bool greyed, int cd_mark_foreground);

// A cache count text with blanks removed at both ends (only the blank).
std::string TrimBlanks(const std::string& text);

}  // namespace kav::screen
