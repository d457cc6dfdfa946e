// The two caches against the board: big enough for every conference and
// area, no record left unwritten, and not older than the board file they
// were made from. A cache that falls short makes the lists show empty names
// and zero counts.
#include <string>
#include <vector>

#include "common/area_caches.h"
#include "host/failure.h"
#include "host/path_lookup.h"
#include "host/record_file.h"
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
bool IsUnwritten(const std::string& bytes) { return bytes.find_first_not_of('\0') == std::string::npos; }

// The records of 1..`inside` that hold only zero bytes, read from the cache
// opened as the lists open it, but never created.
std::vector<uint64_t> UnwrittenRecords(const std::string& path, const CacheShape& shape, uint64_t inside) {
  std::vector<uint64_t> numbers;
  try {
    const RecordFile file(path, RecordFile::Mode::kReadExisting);
    std::string bytes(shape.record, '\0');
    for (uint64_t n = 1; n <= inside && n <= shape.count; ++n) {
      file.ReadAt((n - 1) * shape.slot, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
      if (IsUnwritten(bytes)) numbers.push_back(n);
    }
  } catch (const Failure&) {
    // A cache that cannot be read is reported with the files above.
  }
  return numbers;
}

bool AllCdRom(const std::vector<uint64_t>& numbers, const HostData& host) {
  for (uint64_t n : numbers)
    if (n > host.area_records.size() || !host.area_records[n - 1].is_cd_rom) return false;
  return !numbers.empty();
}

std::string NumberList(const std::vector<uint64_t>& numbers) {
  std::string text;
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i == 8 && numbers.size() > 9) return text + " and " + CountText(numbers.size() - 8) + " more";
    text += (i == 0 ? "" : ", ") + std::to_string(numbers[i]);
  }
  return text;
}

void CheckCache(Report& report, const CacheShape& shape, const FileFacts& source, const HostData& host, bool areas) {
  const std::string path = CachePath(shape.name);
  const FileFacts cache = Examine(path);
  std::string line = Padded(shape.name, 13) + "-> " + Visible(WorkingDirectory() + "/" + path) + "  ";
  Json json = {{"name", shape.name},         {"made_from", shape.made_from}, {"exists", cache.is_regular},
                         {"size", cache.size},         {"needs", shape.needs},         {"stale", false},
                         {"records_missing", Json::array()}};
  if (!cache.is_regular) {
    report.facts()["caches"].push_back(std::move(json));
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
  std::vector<uint64_t> missing;
  for (uint64_t n = inside + 1; n <= shape.count; ++n) missing.push_back(n);
  const std::vector<uint64_t> unwritten = UnwrittenRecords(path, shape, inside);
  std::vector<uint64_t> all = unwritten;
  all.insert(all.end(), missing.begin(), missing.end());
  if (!all.empty()) {
    const bool cd_only = areas && AllCdRom(all, host);
    const bool one = all.size() == 1;
    report.Problem("cache_short", std::string(shape.name) + " holds no record for " + (one ? shape.one : shape.what) + " " +
                   NumberList(all) + ": the lists would show an empty name and no counts there; run kavren " +
                   (!cd_only ? "UPDATE"
                    : one    ? "CDUPDATE (a CD-ROM area, which UPDATE passes over)"
                             : "CDUPDATE (CD-ROM areas, which UPDATE passes over)"));
  }
  json["stale"] = stale;
  json["records_missing"] = all;
  report.facts()["caches"].push_back(std::move(json));
  if (stale)
    report.Problem("cache_stale", std::string(shape.name) + " is older than " + shape.made_from + ": run kavren UPDATE");
}

}  // namespace

void CacheSection(Report& report, const HostData& host) {
  namespace c = layout::conference_cache;
  namespace a = layout::area_cache;
  report.Heading("Caches, in the working directory:");
  report.facts()["caches"] = Json::array();
  CheckCache(report,
             {kConferenceCacheName, "MCONF.DAT", host.conferences, "conferences", "conference",
              ConferenceCacheNeeds(host.conferences),
              c::kRecordLength, c::kRecordLength},
             host.conference_file, host, false);
  CheckCache(report,
             {kAreaCacheName, "FAREA.DAT", host.areas, "areas", "area", AreaCacheNeeds(host.areas), a::kSlotLength,
              a::kRecordLength},
             host.area_file, host, true);
}

}  // namespace kav::krcheck
