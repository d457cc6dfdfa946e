// The update run's word when a file list counts nothing because it is in
// another layout: a list that has lines, none of which is an entry in the
// layout that counts, gets one warning for its area, naming the columns
// the count expects. A list with no line at all (a new area) gets none; a
// list of header lines only, with no entry, gets one like any other.
#pragma once

#include <cstdint>

#include "common/area_counts.h"
#include "common/host_records.h"
#include "host/text_input.h"

namespace kav {

// The layout a file-list line must have to count, as the warnings name it.
inline constexpr const char* kCountedLayout =
    "the size right-aligned ending in column 22, the date MM-DD-YY in columns 25-32";

// True when the list holds a byte other than blanks, tabs, line ends and
// Ctrl-Z: lines that the count could have taken. krcheck asks the same.
bool HasText(TextInput& list);

// Warns when area `n`, counted from its file list with `counts`, counted no
// file although its list has text (`has_text`, as HasText found it).
void WarnWhenListCountsNothing(uint64_t n, const FileAreaRecord& area, const AreaCounts& counts, bool has_text);

}  // namespace kav
