// The update run's word when a file list counts nothing because it is in
// another layout: a list that has lines, none of which is an entry in the
// layout that counts, gets one warning for its area, naming the columns
// the count expects. A list with no line at all (a new area) gets none.
#pragma once

#include <cstdint>

#include "common/host_records.h"
#include "host/drive_map.h"
#include "host/text_input.h"
#include "kavren/area_counts.h"

namespace kav {

// True when some field of the list holds a character that the field read
// keeps (blank lines, line ends and commas alone hold none).
bool HasAnyField(TextInput& list);

// Warns when area `n`, counted from its file list with `counts`, counted no
// file although its list has lines. Reads the list again only then.
void WarnWhenListCountsNothing(uint64_t n, const FileAreaRecord& area, const AreaCounts& counts,
                               const DriveMap& map);

}  // namespace kav
