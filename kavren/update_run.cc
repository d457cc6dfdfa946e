#include "kavren/update_run.h"

#include <string>

#include "common/area_caches.h"
#include "common/host_records.h"
#include "kavren/area_pass.h"
#include "kavren/cache_replacement.h"
#include "kavren/conference_pass.h"
#include "kavren/update_console.h"

namespace kav {

void RunUpdate(bool include_cd_rom, const Settings& settings, Console& console) {
  ShowUpdateHeader(console);
  const uint64_t conference_count =
      CountRecords(DataFilePath(settings, "MCONF.DAT"), layout::conference::kRecordLength);
  const uint64_t area_count = CountRecords(DataFilePath(settings, "FAREA.DAT"), layout::area::kRecordLength);

  CacheReplacement area_cache(CachePath(kAreaCacheName));
  CacheReplacement conference_cache(CachePath(kConferenceCacheName));
  const ConferenceFile conferences(DataFilePath(settings, "mconf.dat"));
  const FileAreaFile areas(DataFilePath(settings, "farea.dat"));

  ConferencePass(conferences, conference_count, conference_cache.records(), console);
  AreaPass(areas, area_count, include_cd_rom, settings, area_cache.records(), console);

  // Both copies on disk before either cache is replaced.
  area_cache.Sync();
  conference_cache.Sync();
  area_cache.Commit();
  conference_cache.Commit();
}

}  // namespace kav
