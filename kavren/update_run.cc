#include "kavren/update_run.h"

#include <string>

#include "common/area_caches.h"
#include "common/board_files.h"
#include "common/word_items.h"
#include "host/directory_lock.h"
#include "kavren/area_pass.h"
#include "kavren/cache_replacement.h"
#include "kavren/conference_pass.h"
#include "kavren/update_console.h"

namespace kav {

namespace {

constexpr const char* kDirectoryHeld = "another process holds this directory's update lock";

}  // namespace

void RunUpdate(bool include_cd_rom, const Settings& settings, Console& console) {
  // One update run at a time in a working directory; a second one ends at
  // once instead of waiting or writing beside the first.
  const DirectoryLock lock(kDirectoryHeld);
  WarnAboutWordItems(settings, WordItemUse::kUpdateRun);
  ShowUpdateHeader(console);
  const BoardPaths paths(settings);
  const BoardCounts counts = CountBoard(paths, CountOrder::kConferencesFirst);

  CacheReplacement area_cache(paths.AreaCache());
  CacheReplacement conference_cache(paths.ConferenceCache());
  const BoardFiles board(paths, counts);

  ConferencePass(board.conferences, counts.conferences, conference_cache.records(), console);
  AreaPass(board.areas, counts.areas, include_cd_rom, settings, paths, area_cache.records(), console);

  // Both copies on disk before either cache is replaced.
  area_cache.Sync();
  conference_cache.Sync();
  area_cache.Commit();
  conference_cache.Commit();
}

}  // namespace kav
