#include "kavren/area_pass.h"

#include "common/number_text.h"
#include "host/path_lookup.h"
#include "kavren/file_list_count.h"
#include "kavren/listing_count.h"
#include "kavren/update_console.h"

namespace kav {

namespace {

AreaCounts CountArea(CountMethod method, const FileAreaRecord& area, const Settings& settings) {
  if (method == CountMethod::kListing)
    return ListingCount(FieldText(area.area_path.data(), layout::kPathTextWidth), settings.map,
                        ResolvePath(kListingFileName, settings.map));
  return FileListCount(FieldText(area.list_path.data(), layout::kPathTextWidth), settings.map);
}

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
  unsigned char record[slot::kRecordLength];
  for (uint64_t n = 1; n <= count; ++n) {
    ShowProgress(console, kAreaProgress, n);
    const FileAreaRecord area = areas.Read(n);
    const CountMethod method = ChooseCountMethod(include_cd_rom, area.is_cd_rom, settings.cd_dir_listing);
    if (method == CountMethod::kPassOver) continue;
    const std::string name = FieldText(area.name.data(), layout::kNameTextWidth);
    EncodeAreaCache(AreaCacheOf(name, CountArea(method, area, settings)), record);
    cache.WriteAt((n - 1) * slot::kSlotLength, record, sizeof record);
  }
}

}  // namespace kav
