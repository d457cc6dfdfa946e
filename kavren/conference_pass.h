// The first pass of the update run: every conference's name and network,
// from MCONF.DAT, into its messconf.krd record.
#pragma once

#include <cstdint>

#include "common/area_caches.h"
#include "common/host_records.h"
#include "host/console.h"
#include "host/record_file.h"

namespace kav {

// The cache record of a conference: its name (40 characters) and the first
// 15 characters of its 40-character network text, local or networked.
ConferenceCacheRecord ConferenceCacheOf(const ConferenceRecord& conference);

// Writes records 1 to `count` of `cache` from `conferences`, showing each
// conference's progress line first.
void ConferencePass(const ConferenceFile& conferences, uint64_t count, RecordFile& cache,
                    Console& console);

}  // namespace kav
