// The two area caches in the working directory: messconf.krd (a 55-byte
// record per conference: name and network) and filearea.krd (100-byte slots
// per file area, of which the first 98 bytes are the record: the counts and
// their texts). The update run writes them; the list runs read them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/board_file_names.h"
#include "common/record_layout.h"
#include "common/record_reader.h"
#include "dos/drive_map.h"

namespace kav {

struct ConferenceCacheRecord {
  std::string name;     // 40 bytes
  std::string network;  // 15 bytes
};

struct AreaCacheRecord {
  int32_t byte_count = 0;
  int32_t file_count = 0;
  std::string name;             // 40 bytes
  std::string byte_count_text;  // 25 bytes, right-aligned with commas
  std::string file_count_text;  // 25 bytes
};

// Encoding writes exactly the record's bytes (55 or 98); texts are cut or
// padded with blanks to their widths.
void EncodeConferenceCache(const ConferenceCacheRecord& record, unsigned char* out);
ConferenceCacheRecord DecodeConferenceCache(const unsigned char* in);
void EncodeAreaCache(const AreaCacheRecord& record, unsigned char* out);
AreaCacheRecord DecodeAreaCache(const unsigned char* in);

// A record's texts where they lie in the cache's bytes, for a list that
// writes them out at once: nothing is copied. They stand as long as the
// bytes they were read from.
struct ConferenceCacheView {
  std::string_view name;     // 40 bytes
  std::string_view network;  // 15 bytes
};

struct AreaCacheView {
  int32_t byte_count = 0;
  int32_t file_count = 0;
  std::string_view name;             // 40 bytes
  std::string_view byte_count_text;  // 25 bytes
  std::string_view file_count_text;  // 25 bytes
};

ConferenceCacheView ViewConferenceCache(const unsigned char* in);
AreaCacheView ViewAreaCache(const unsigned char* in);

// The same views of records held as texts.
ConferenceCacheView ViewOf(const ConferenceCacheRecord& record);
AreaCacheView ViewOf(const AreaCacheRecord& record);

// A list's total takes an area's true count: the 32-bit field, or, where it
// is saturated at 2,147,483,647, the digits of its text (at most the
// largest 64-bit count).
int64_t TrueCount(int32_t field, std::string_view text);

// Read access to a cache by record number (from 1). A missing cache is
// created empty; records beyond its end read as zero bytes.
using ConferenceCache =
    RecordReader<ConferenceCacheRecord, layout::conference_cache::kRecordLength, DecodeConferenceCache>;
using AreaCache = RecordReader<AreaCacheRecord, layout::area_cache::kRecordLength, DecodeAreaCache,
                               layout::area_cache::kSlotLength>;

}  // namespace kav
