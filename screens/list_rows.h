// The bytes of one row of each list, and the pieces they share. Rows are
// appended to a buffer the writer keeps (and reserves) for the whole list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/area_caches.h"
#include "common/host_records.h"

namespace kav::screen {

// The column where a list number starts so that it ends in column 3:
// 4 - digits (a four-digit number gives column parameter 0, as the board's
// terminals take it); numbers of five or more digits start in column 1.
long long NumberColumn(uint64_t n);

// The most bytes the row of a conference or an area with these cache texts
// can take.
size_t ConferenceRowRoom(const ConferenceCacheView& cache);
size_t AreaRowRoom(const AreaCacheView& cache);

// Write the rows below at `at`, which has the room above, and return
// their end: how a list writer puts its rows into its block.
char* PutConferenceRow(char* at, uint64_t n, long long row, const ConferenceListFields& record,
                       const ConferenceCacheView& cache);
char* PutAreaRow(char* at, uint64_t n, long long row, const FileAreaListFields& record, const AreaCacheView& cache,
                 bool greyed, int cd_mark_foreground);

// Appends conference n on screen row `row` to `out`.
void AppendConferenceRow(std::string& out, uint64_t n, long long row, const ConferenceListFields& record,
                         const ConferenceCacheRecord& cache);

// Appends file area n on screen row `row` to `out`; the CD mark (for a
// CD-ROM area) in foreground `cd_mark_foreground` on blue; the name drawn
// again in dark grey when `greyed`.
void AppendAreaRow(std::string& out, uint64_t n, long long row, const FileAreaListFields& record,
                   const AreaCacheRecord& cache, bool greyed, int cd_mark_foreground);

// The same rows as texts of their own.
std::string ConferenceRow(uint64_t n, long long row, const ConferenceListFields& record,
                          const ConferenceCacheRecord& cache);
std::string AreaRow(uint64_t n, long long row, const FileAreaListFields& record, const AreaCacheRecord& cache,
                    bool greyed, int cd_mark_foreground);

// A cache count text with blanks removed at both ends (only the blank).
std::string_view TrimBlanks(std::string_view text);

}  // namespace kav::screen
