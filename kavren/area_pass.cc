#include "kavren/area_pass.h"

#include <deque>

#include "common/number_text.h"
#include "host/path_lookup.h"
#include "kavren/file_list_count.h"
#include "kavren/list_count_pool.h"
#include "kavren/list_layout_warning.h"
#include "kavren/listing_count.h"
#include "kavren/update_console.h"

namespace kav {

namespace {

// An area read ahead of its turn, with its counting method decided.
struct PlannedArea {
  FileAreaRecord record;
  CountMethod method;
};

// The areas in order, read a little ahead of the pass, so that the file
// lists of those to come are being counted on the pool's threads while the
// pass deals with the current one.
class AreasAhead {
 public:
  AreasAhead(const FileAreaFile& areas, uint64_t count, bool include_cd_rom, const Settings& settings)
      : areas_(areas), count_(count), include_cd_rom_(include_cd_rom), settings_(settings),
        threads_(ListCountPool::DefaultThreads()), lists_(settings.map, threads_) {}

  // The next area; there must be one.
  PlannedArea Next() {
    while (read_ < count_ && planned_.size() < kAreasAhead && lists_.pending() < 4 * size_t{threads_} + 1) {
      const FileAreaRecord area = areas_.Read(++read_);
      const CountMethod method = ChooseCountMethod(include_cd_rom_, area.is_cd_rom, settings_.cd_dir_listing);
      if (method == CountMethod::kFileList) lists_.Submit(FieldText(area.list_path.data(), layout::kPathTextWidth));
      planned_.push_back({area, method});
    }
    PlannedArea next = planned_.front();
    planned_.pop_front();
    return next;
  }

  // The counts of the file list of the last area that Next() gave for
  // counting by its file list.
  AreaCounts ListCounts() { return lists_.TakeOldest(); }

 private:
  static constexpr size_t kAreasAhead = 64;

  const FileAreaFile& areas_;
  const uint64_t count_;
  const bool include_cd_rom_;
  const Settings& settings_;
  const unsigned threads_;
  ListCountPool lists_;
  std::deque<PlannedArea> planned_;
  uint64_t read_ = 0;
};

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
  AreasAhead ahead(areas, count, include_cd_rom, settings);
  unsigned char record[slot::kRecordLength];
  for (uint64_t n = 1; n <= count; ++n) {
    const PlannedArea area = ahead.Next();
    ShowUpdateProgress(console, kAreaProgress, n);
    if (area.method == CountMethod::kPassOver) continue;
    const AreaCounts counts =
        area.method == CountMethod::kListing
            ? ListingCount(FieldText(area.record.area_path.data(), layout::kPathTextWidth), settings.map,
                           ResolvePath(kListingFileName, settings.map))
            : ahead.ListCounts();
    if (area.method == CountMethod::kFileList) WarnWhenListCountsNothing(n, area.record, counts, settings.map);
    EncodeAreaCache(AreaCacheOf(FieldText(area.record.name.data(), layout::kNameTextWidth), counts), record);
    cache.WriteAt((n - 1) * slot::kSlotLength, record, sizeof record);
  }
}

}  // namespace kav
