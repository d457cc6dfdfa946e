// The second pass of the update run: every file area's name, file count
// and byte count into its filearea.krd record, counted from the area's file
// list or, for a CD-ROM area, from a listing of its directory.
#pragma once

#include <cstdint>
#include <string>

#include "common/area_caches.h"
#include "common/area_counts.h"
#include "common/board_paths.h"
#include "common/count_method.h"
#include "common/host_records.h"
#include "common/settings.h"
#include "host/console.h"
#include "host/record_file.h"

namespace kav {

// The cache record of an area: the 32-bit counts saturated at
// 2,147,483,647, their texts with the true counts.
AreaCacheRecord AreaCacheOf(const std::string& name, const AreaCounts& counts);

// Writes the records of areas 1 to `count` that the method does not pass
// over, showing every area's progress line first. A listing goes to dir.txt
// in the working directory. A file list with lines but no file counted is
// warned of (list_layout_warning.h).
void AreaPass(const FileAreaFile& areas, uint64_t count, bool include_cd_rom, const Settings& settings,
              const BoardPaths& paths, RecordFile& cache, Console& console);

}  // namespace kav
