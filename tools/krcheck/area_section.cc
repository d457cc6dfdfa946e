// Each file area's list through the drive map, as the update run reaches
// it: the ListPath text without its trailing blanks. A CD-ROM area that
// CDUPDATE counts from a directory listing (CdDirListing YES) is checked by
// its directory instead, since its list is never read.
#include <string>

#include "common/record_layout.h"
#include "common/settings.h"
#include "tools/krcheck/path_facts.h"
#include "tools/krcheck/sections.h"

namespace kav::krcheck {

namespace {

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string AreaLabel(uint64_t n, const FileAreaRecord& area) {
  return "area " + std::to_string(n) + " " + Quoted(Trimmed(FieldText(area.name.data(), layout::kNameTextWidth)));
}

void CheckListedDirectory(Report& report, uint64_t n, const FileAreaRecord& area, const DriveMap& map) {
  const std::string dir = Trimmed(FieldText(area.area_path.data(), layout::kPathTextWidth));
  const PathFacts f = DescribeDirectory(dir, map);
  report.Line(Padded(AreaLabel(n, area), 34) + " CD-ROM, counted from its directory " + Quoted(dir) + " -> " +
              Visible(f.host) + "  " + (f.facts.exists && !f.facts.is_directory ? "no directory" : Finding(f)));
  if (!f.facts.is_directory)
    report.Problem(AreaLabel(n, area) + ": its directory " + Quoted(dir) + " -> " + Visible(f.host) +
                   " is no directory here, so kavren CDUPDATE counts no file in it");
}

void CheckList(Report& report, uint64_t n, const FileAreaRecord& area, const DriveMap& map) {
  const std::string list = Trimmed(FieldText(area.list_path.data(), layout::kPathTextWidth));
  if (list.empty()) {
    report.Line(Padded(AreaLabel(n, area), 34) + " no ListPath");
    report.Problem(AreaLabel(n, area) + " has an empty ListPath: kavren UPDATE counts no file in it");
    return;
  }
  const PathFacts f = DescribePath(list, map);
  report.Line(Padded(AreaLabel(n, area), 34) + " " + Quoted(list) + " " + Where(f) +
              (f.facts.is_directory ? ", but a directory" : ""));
  if (f.facts.is_regular) return;
  if (f.facts.is_directory) {
    report.Problem(AreaLabel(n, area) + ": its file list " + Quoted(list) + " -> " + Visible(f.host) +
                   " is a directory, so kavren UPDATE stops with its failure exit");
  } else if (f.missing_dir.empty() && !f.unmapped_drive) {
    report.Problem(AreaLabel(n, area) + ": its file list " + Quoted(list) + " -> " + Visible(f.host) +
                   " does not exist, so kavren UPDATE creates it empty and counts no file in the area");
  } else {
    report.Problem(AreaLabel(n, area) + ": its file list " + Quoted(list) + " -> " + Visible(f.host) + " is " +
                   Finding(f) + ", so kavren UPDATE stops with its failure exit");
  }
}

}  // namespace

void AreaListSection(Report& report, const Settings& settings, const HostData& host) {
  report.Heading("File area lists, through the drive map:");
  if (host.area_records.empty()) report.Line("no file area");
  const bool listings = UpperCase(settings.cd_dir_listing) == "YES";
  for (uint64_t n = 1; n <= host.area_records.size(); ++n) {
    const FileAreaRecord& area = host.area_records[n - 1];
    if (area.is_cd_rom && listings) {
      CheckListedDirectory(report, n, area, settings.map);
    } else {
      CheckList(report, n, area, settings.map);
    }
  }
}

}  // namespace kav::krcheck
