#include "kavren/area_pass.h"

#include <deque>
#include <string>
#include <string_view>

#include "common/file_list_count.h"
#include "common/list_layout_warning.h"
#include "common/listing_count.h"
#include "common/number_text.h"
#include "dos/text_case.h"
#include "host/blocked_record_writes.h"
#include "host/failure.h"
#include "host/file_ops.h"
#include "kavren/list_count_pool.h"
#include "kavren/update_console.h"

namespace kav {

namespace {

// An area read ahead of its turn, with its counting method decided.
struct PlannedArea {
  FileAreaRecord record;
  CountMethod method;
};

// True when the list that `list_path_text` names may be the file the pass
// itself writes while it runs: the listing of a CD-ROM area. Such a list
// is counted in its turn, never read ahead, so that it is read as the areas
// before it have left it. (The new area cache is a temporary of a name no
// list can give.) The file name is compared without case, as the path
// lookup matches it.
bool PassMayWrite(std::string_view list_path_text) {
  const size_t used = list_path_text.find_last_not_of(' ');
  if (used == std::string_view::npos) return false;
  list_path_text = list_path_text.substr(0, used + 1);
  const size_t cut = list_path_text.find_last_of("\\/:");
  const std::string_view name = cut == std::string_view::npos ? list_path_text : list_path_text.substr(cut + 1);
  return EqualIgnoringCase(name, kListingFileName);
}

// The areas in order, read a little ahead of the pass, so that the file
// lists of those to come are being counted on the pool's threads while the
// pass deals with the current one.
class AreasAhead {
 public:
  AreasAhead(const FileAreaFile& areas, uint64_t count, bool include_cd_rom, const Settings& settings,
             const BoardPaths& paths)
      : areas_(areas), count_(count), include_cd_rom_(include_cd_rom), settings_(settings),
        threads_(ListCountPool::DefaultThreads()), lists_(paths, threads_) {}

  // The next area; there must be one.
  PlannedArea Next() {
    while (read_ < count_ && planned_.size() < kAreasAhead && lists_.pending() < lists_.ahead()) {
      const FileAreaRecord area = areas_.Read(++read_);
      const CountMethod method = ChooseCountMethod(include_cd_rom_, area.is_cd_rom, settings_.cd_dir_listing);
      if (method == CountMethod::kFileList) {
        std::string list = FieldText(area.list_path.data(), layout::kPathTextWidth);
        const bool read_ahead = !PassMayWrite(list);
        lists_.Submit(std::move(list), read_ahead);
      }
      planned_.push_back({area, method});
    }
    PlannedArea next = planned_.front();
    planned_.pop_front();
    return next;
  }

  // The file list of the last area that Next() gave for counting by its
  // file list, counted.
  CountedList ListCounts() { return lists_.TakeOldest(); }

  // Where that list was looked for, when its count failed.
  const std::optional<std::string>& FailedList() const { return lists_.in_turn(); }

 private:
  static constexpr size_t kAreasAhead = 256;

  const FileAreaFile& areas_;
  const uint64_t count_;
  const bool include_cd_rom_;
  const Settings& settings_;
  const unsigned threads_;
  ListCountPool lists_;
  std::deque<PlannedArea> planned_;
  uint64_t read_ = 0;
};

// Area n's file list, counted. A dangling link at the list's name cannot be
// followed and no list is created through it: the failure exit, with a
// cause that names the area and the link.
CountedList FileListCounts(AreasAhead& ahead, uint64_t n, const FileAreaRecord& area) {
  try {
    return ahead.ListCounts();
  } catch (const Failure&) {
    const std::optional<std::string>& path = ahead.FailedList();
    if (!path || !IsDanglingLink(*path)) throw;
    std::string name = FieldText(area.name.data(), layout::kNameTextWidth);
    name.erase(name.find_last_not_of(' ') + 1);
    throw Failure("cannot open", *path,
                  "the file list of area " + std::to_string(n) + " \"" + name + "\" is a dangling symbolic link");
  }
}

}  // namespace

AreaCacheRecord AreaCacheOf(const std::string& name, const AreaCounts& counts) {
  return {SaturateToInt32(counts.bytes), SaturateToInt32(counts.files), name,
          FormatCountField(counts.bytes), FormatCountField(counts.files)};
}

void AreaPass(const FileAreaFile& areas, uint64_t count, bool include_cd_rom, const Settings& settings,
              const BoardPaths& paths, RecordFile& cache, Console& console) {
  namespace slot = layout::area_cache;
  AreasAhead ahead(areas, count, include_cd_rom, settings, paths);
  BlockedRecordWrites writes(cache);
  unsigned char record[slot::kRecordLength];
  for (uint64_t n = 1; n <= count; ++n) {
    const PlannedArea area = ahead.Next();
    ShowUpdateProgress(console, kAreaProgress, n);
    if (area.method == CountMethod::kPassOver) continue;
    AreaCounts counts;
    if (area.method == CountMethod::kListing) {
      counts = ListingCount(FieldText(area.record.area_path.data(), layout::kPathTextWidth), paths.map(),
                            paths.Listing());
    } else {
      const CountedList list = FileListCounts(ahead, n, area.record);
      WarnWhenListCountsNothing(n, area.record, list.counts, list.has_text);
      counts = list.counts;
    }
    EncodeAreaCache(AreaCacheOf(FieldText(area.record.name.data(), layout::kNameTextWidth), counts), record);
    writes.WriteAt((n - 1) * slot::kSlotLength, record, sizeof record);
  }
  writes.Flush();
}

}  // namespace kav
