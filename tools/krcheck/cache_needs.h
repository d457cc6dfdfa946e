// What the board's record counts ask of the caches: the sizes that hold a
// record for every conference and area.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace kav::krcheck {

// messconf.krd: 55 bytes for each conference.
inline uint64_t ConferenceCacheNeeds(uint64_t conferences) {
  return conferences * layout::conference_cache::kRecordLength;
}

// filearea.krd: a 100-byte slot for each area but the last, whose record
// ends after 98 bytes.
inline uint64_t AreaCacheNeeds(uint64_t areas) {
  namespace a = layout::area_cache;
  return areas == 0 ? 0 : (areas - 1) * a::kSlotLength + a::kRecordLength;
}

// The records, `slot` bytes apart and `record` bytes long, that lie wholly
// inside a file of `size` bytes.
inline uint64_t RecordsInside(uint64_t size, uint64_t slot, uint64_t record) {
  return size < record ? 0 : (size - record) / slot + 1;
}

}  // namespace kav::krcheck
