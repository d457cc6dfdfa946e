#include "kavren/area_pass.h"

#include <deque>

#include "common/number_text.h"
#include "host/path_lookup.h"
#include "kavren/file_list_count.h"
#include "kavren/list_count_pool.h"
#include "kavren/listing_count.h"
#include "kavren/update_console.h"

namespace kav {

namespace {

// An area read ahead of its turn, with its counting method decided.
struct PlannedArea {
  FileAreaRecord record;
  CountMethod method;
};

// How far the pass reads ahead: areas in all, and lists being counted.
constexpr size_t kAreasAhead = 64;
size_t ListsAhead(unsigned threads) { return 4 * size_t{threads} + 1; }

}  // namespace

CountMethod ChooseCountMethod(bool include_cd_rom, bool is_cd_rom, const std::string& cd_dir_listing) {
  if (!is_cd_rom) return CountMethod::kFileList;
  if (!include_cd_rom) return CountMethod::kPassOver;
  return UpperCase(cd_dir_listing) == "YES" ? CountMethod::kListing : CountMethod::kFileList;
}

AreaCacheRecord AreaCacheOf(const std::string& name, const AreaCounts& counts) {
  return {SaturateToInt32(counts.bytes), SaturateToInt32(counts.files), name,
          FormatCountField(counts.bytes), FormatCountField(counts.files)};
}

void AreaPass(const FileAreaFile& areas, uint64_t count, bool include_cd_rom, const Settings& settings,
              RecordFile& cache, Console& console) {
  namespace slot = layout::area_cache;
  const unsigned threads = ListCountPool::DefaultThreads();
  ListCountPool lists(settings.map, threads);
  std::deque<PlannedArea> planned;
  uint64_t read = 0;
  unsigned char record[slot::kRecordLength];
  for (uint64_t n = 1; n <= count; ++n) {
    // Keep the threads busy with the file lists of the areas to come.
    while (read < count && planned.size() < kAreasAhead && lists.pending() < ListsAhead(threads)) {
      const FileAreaRecord area = areas.Read(++read);
      const CountMethod method = ChooseCountMethod(include_cd_rom, area.is_cd_rom, settings.cd_dir_listing);
      if (method == CountMethod::kFileList) lists.Submit(FieldText(area.list_path.data(), layout::kPathTextWidth));
      planned.push_back({area, method});
    }
    ShowProgress(console, kAreaProgress, n);
    const PlannedArea area = planned.front();
    planned.pop_front();
    if (area.method == CountMethod::kPassOver) continue;
    const AreaCounts counts =
        area.method == CountMethod::kListing
            ? ListingCount(FieldText(area.record.area_path.data(), layout::kPathTextWidth), settings.map,
                           ResolvePath(kListingFileName, settings.map))
            : lists.TakeOldest();
    EncodeAreaCache(AreaCacheOf(FieldText(area.record.name.data(), layout::kNameTextWidth), counts), record);
    cache.WriteAt((n - 1) * slot::kSlotLength, record, sizeof record);
  }
}

}  // namespace kav
