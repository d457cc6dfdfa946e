// The two caches against the board: big enough for every conference and
// area, no record left unwritten, and not older than the board file they
// were made from. A cache that falls short makes the lists show empty names
// and zero counts.
#include <functional>
#include <string>
#include <vector>

#include "common/area_caches.h"
#include "dos/path_lookup.h"
#include "host/failure.h"
#include "host/record_file.h"
#include "host/record_window.h"
#include "tools/krcheck/cache_needs.h"
#include "tools/krcheck/sections.h"

namespace kav::krcheck {

namespace {

struct CacheShape {
  const char* name;
  const char* made_from;  // the board file it is made from
  uint64_t count;         // conferences or areas
  const char* what;  // "conferences" or "areas"
  const char* one;   // "conference" or "area"
  uint64_t needs;
  uint64_t slot;          // distance between records
  uint64_t record;        // bytes of a record
};

// A record that is all zero bytes was never written: every record the
// update run writes holds blank-padded names.
bool IsUnwritten(const unsigned char* bytes, size_t length) {
  for (size_t i = 0; i < length; ++i)
    if (bytes[i] != 0) return false;
  return true;
}

// Hands `visit` the number of each record the lists would find no record
// in: of records 1..`inside`, those that hold only zero bytes, read from the
// cache opened as the lists open it (but never created) in blocks; then
// those from `inside` + 1 to the count, beyond the end of the cache.
void VisitRecordsMissing(const std::string& path, const CacheShape& shape, uint64_t inside,
                         const std::function<void(uint64_t)>& visit) {
  try {
    const RecordFile file(path, RecordFile::Mode::kReadExisting);
    RecordWindow window(file);
    for (uint64_t n = 1; n <= inside && n <= shape.count; ++n)
      if (IsUnwritten(window.View((n - 1) * shape.slot, shape.record), shape.record)) visit(n);
  } catch (const Failure&) {
    // A cache that cannot be read is reported with the files above.
  }
  for (uint64_t n = inside + 1; n <= shape.count; ++n) visit(n);
}

// What the report says of the records missing: how many, the first few by
// number, and whether they are all CD-ROM areas.
struct RecordsMissing {
  static constexpr size_t kShown = 9;
  uint64_t count = 0;
  std::vector<uint64_t> first;  // at most kShown
  bool all_cd_rom = true;
};

// "1, 2, 3": up to nine numbers, or eight and "and N more".
std::string NumberList(const RecordsMissing& missing) {
  std::string text;
  for (size_t i = 0; i < missing.first.size(); ++i) {
    if (i == 8 && missing.count > 9) return text + " and " + CountText(missing.count - 8) + " more";
    text += (i == 0 ? "" : ", ") + std::to_string(missing.first[i]);
  }
  return text;
}

void CheckCache(Report& report, const CacheShape& shape, const std::string& path, const FileFacts& source,
                const HostData& host, bool areas) {
  const FileFacts cache = Examine(path);
  std::string line = Padded(shape.name, 13) + "-> " + Shown(WorkingDirectory() + "/" + path) + "  ";
  Json json = {{"name", shape.name},         {"made_from", shape.made_from}, {"exists", cache.is_regular},
                         {"size", cache.size},         {"needs", shape.needs},         {"stale", false},
                         {"records_missing", Json::array()}};
  if (!cache.is_regular) {
    report.ListElement(json);
    report.Line(line + "missing; " + CountText(shape.count) + " " + shape.what + " need " +
                CountText(shape.needs) + " bytes");
    if (shape.count > 0)
      report.Problem("cache_missing", std::string(shape.name) + " is missing: the lists would show empty names and no counts; "
                     "run kavren UPDATE");
    return;
  }
  line += CountText(cache.size) + " bytes; " + CountText(shape.count) + " " + shape.what + " need " +
          CountText(shape.needs);
  if (cache.size > shape.needs) line += " (the rest is left from more " + std::string(shape.what) + ", never read)";
  const bool stale = source.is_regular && cache.mtime_ns < source.mtime_ns;
  line += stale ? std::string("; older than ") + shape.made_from : std::string("; not older than ") + shape.made_from;
  report.Line(line);

  const uint64_t inside = RecordsInside(cache.size, shape.slot, shape.record);
  RecordsMissing missing;
  VisitRecordsMissing(path, shape, inside, [&](uint64_t n) {
    ++missing.count;
    if (missing.first.size() < RecordsMissing::kShown) missing.first.push_back(n);
    if (areas && missing.all_cd_rom) missing.all_cd_rom = n <= host.area_records && host.Area(n).is_cd_rom;
  });
  if (missing.count > 0) {
    const bool cd_only = areas && missing.all_cd_rom;
    const bool one = missing.count == 1;
    report.Problem("cache_short", std::string(shape.name) + " holds no record for " + (one ? shape.one : shape.what) + " " +
                   NumberList(missing) + ": the lists would show an empty name and no counts there; run kavren " +
                   (!cd_only ? "UPDATE"
                    : one    ? "CDUPDATE (a CD-ROM area, which UPDATE passes over)"
                             : "CDUPDATE (CD-ROM areas, which UPDATE passes over)"));
  }
  json["stale"] = stale;
  json.erase("records_missing");
  report.ListElement(std::move(json), "records_missing", [&](const std::function<void(uint64_t)>& emit) {
    VisitRecordsMissing(path, shape, inside, emit);
  });
  if (stale)
    report.Problem("cache_stale", std::string(shape.name) + " is older than " + shape.made_from + ": run kavren UPDATE");
}

}  // namespace

void CacheSection(Report& report, const HostData& host, const BoardPaths& paths) {
  namespace c = layout::conference_cache;
  namespace a = layout::area_cache;
  report.Heading("Caches, in the working directory:");
  report.BeginList("caches");
  CheckCache(report,
             {kConferenceCacheName, "MCONF.DAT", host.conferences, "conferences", "conference",
              ConferenceCacheNeeds(host.conferences),
              c::kRecordLength, c::kRecordLength},
             paths.ConferenceCache(),
             host.conference_file, host, false);
  CheckCache(report,
             {kAreaCacheName, "FAREA.DAT", host.areas, "areas", "area", AreaCacheNeeds(host.areas), a::kSlotLength,
              a::kRecordLength},
             paths.AreaCache(), host.area_file, host, true);
  report.EndList();
}

}  // namespace kav::krcheck
