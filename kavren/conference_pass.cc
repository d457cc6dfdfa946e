/*
 * Carries conferences into the cache one at a time: each is read, reduced to its cached fields,
 * encoded into one reused buffer and written at the place its number gives.
 */
#include "kavren/conference_pass.h"

#include "host/blocked_record_writes.h"
#include "kavren/update_console.h"

namespace kav {

ConferenceCacheRecord ConferenceCacheOf(const ConferenceRecord& conference) {
  namespace cache = layout::conference_cache;
  return {FieldText(conference.name.data(), layout::kNameTextWidth),
          FieldText(conference.network_name.data(), layout::kNameTextWidth).substr(0, cache::kNetworkWidth)};
}

void ConferencePass(const ConferenceFile& conferences, uint64_t count, RecordFile& cache, Console& console) {
  namespace cache_layout = layout::conference_cache;
  BlockedRecordWrites writes(cache);
  unsigned char record[cache_layout::kRecordLength];
  for (uint64_t n = 1; n <= count; ++n) {
    ShowUpdateProgress(console, kConferenceProgress, n);
    EncodeConferenceCache(ConferenceCacheOf(conferences.Read(n)), record);
    // Conferences count from 1 and offsets from 0, so conference 3 starts two record lengths in.
    writes.WriteAt((n - 1) * cache_layout::kRecordLength, record, sizeof record);
  }
  writes.Flush();
}

}  // namespace kav
