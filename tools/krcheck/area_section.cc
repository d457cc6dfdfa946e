// Each file area's list through the drive map, as the update run reaches
// it, and counted with the update run's own counter. A CD-ROM area that
// CDUPDATE counts from a directory listing is checked by its directory
// instead, since its list is never read. On a board of many areas the
// lines of one kind are grouped: the first few named, the rest counted.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "common/count_method.h"
#include "common/list_layout_warning.h"
#include "common/record_layout.h"
#include "common/settings.h"
#include "host/file_facts.h"
#include "host/file_ops.h"
#include "tools/krcheck/list_probes.h"
#include "tools/krcheck/path_facts.h"
#include "tools/krcheck/sections.h"
#include "tools/krcheck/write_access.h"

namespace kav::krcheck {

namespace {

std::string AreaLabel(uint64_t n, const FileAreaRecord& area) {
  return "area " + std::to_string(n) + " " + Quoted(TrimmedField(area.name.data(), layout::kNameTextWidth));
}

// The area lines, by kind: the first few of each kind are shown, the rest
// counted once the section ends.
// An area's line, formed only when it is shown: past the first few of a
// kind only the count is kept, and forming every line (its quoted texts
// each ask whether standard output is a terminal) was most of the time a
// large board took.
using LineText = std::function<std::string()>;

class AreaLines {
 public:
  explicit AreaLines(Report& report) : report_(report) {}
  void Show(const std::string& kind, const std::string& more, const LineText& line) {
    Kind& k = kinds_[kind];
    k.more = more;
    if (++k.count <= kNamedFindings) report_.Line(line());
  }
  void Finish() {
    for (const auto& [kind, k] : kinds_)
      if (k.count > kNamedFindings) report_.Line(CountText(k.count - kNamedFindings) + " more areas " + k.more);
  }

 private:
  struct Kind {
    size_t count = 0;
    std::string more;
  };
  Report& report_;
  std::map<std::string, Kind> kinds_;
};

Json AreaJson(uint64_t n, const FileAreaRecord& area, const char* method) {
  return {{"number", n},
          {"name", Visible(TrimmedField(area.name.data(), layout::kNameTextWidth))},
          {"cd_rom", area.is_cd_rom},
          {"method", method}};
}

void CheckListedDirectory(Report& report, AreaLines& lines, uint64_t n, const FileAreaRecord& area, const DriveMap& map,
                          Json& json) {
  const std::string dir = TrimmedField(area.area_path.data(), layout::kPathTextWidth);
  const PathFacts f = DescribeDirectory(dir, map);
  if (report.wants_json()) json["path"] = PathJson("AreaPath", f);
  const LineText line = [&] {
    return Padded(AreaLabel(n, area), 34) + " CD-ROM, counted from its directory " + Quoted(dir) + " -> " +
           Shown(f.host) + "  " + (f.facts.exists && !f.facts.is_directory ? "no directory" : Finding(f));
  };
  if (f.facts.is_directory) {
    lines.Show("listed", "are CD-ROM areas counted from their directories", line);
    return;
  }
  lines.Show("listed_missing", "have no directory to count", line);
  report.Add(Severity::kProblem, "area_directory_missing",
             AreaLabel(n, area) + ": its directory " + Quoted(dir) + " -> " + Shown(f.host) +
                 " is no directory here, so kavren CDUPDATE counts no file in it",
             "CD-ROM areas have no directory here");
}

// The list counted as the update run counts it, opened once; a list with
// text but no entry in the counted layout is reported (read again from its
// start, as the update run reads it again, only then).
void CountList(Report& report, AreaLines& lines, uint64_t n, const FileAreaRecord& area, const ListProbe& probe,
               const LineText& line, Json& json) {
  const PathFacts& f = probe.facts;
  if (probe.open_error) {
    const std::string& error = *probe.open_error;
    lines.Show("list_unreadable", "have a file list that cannot be read",
               [&] { return line() + "  cannot be read: " + error; });
    report.Add(Severity::kProblem, "list_unreadable",
               AreaLabel(n, area) + ": its file list " + Shown(f.host) + " cannot be read (" + error +
                   "), so kavren UPDATE stops with its failure exit",
               "areas have a file list that cannot be read");
    return;
  }
  if (report.wants_json() && probe.counted) {
    json["files"] = probe.counts.files;
    json["bytes"] = probe.counts.bytes;
  }
  if (probe.read_error) {
    const std::string& error = *probe.read_error;
    lines.Show("list_unreadable", "have a file list that cannot be read", [&] { return line() + "  " + error; });
    report.Add(Severity::kProblem, "list_unreadable",
               AreaLabel(n, area) + ": its file list cannot be read (" + error + ")",
               "areas have a file list that cannot be read");
    return;
  }
  const AreaCounts& counts = probe.counts;
  if (counts.files > 0) {
    lines.Show("list_found", "have a file list that counts",
               [&] { return line() + ", " + CountText(counts.files) + (counts.files == 1 ? " file" : " files"); });
    return;
  }
  if (!probe.has_text) {
    lines.Show("list_empty", "have an empty file list", [&] { return line() + ", no file"; });
    return;
  }
  lines.Show("list_other_layout", "have a file list in another layout",
             [&] { return line() + ", no line in the counted layout"; });
  report.Add(Severity::kProblem, "list_other_layout",
             AreaLabel(n, area) + ": its file list " + Shown(f.host) + " has lines but none in the counted layout (" +
                 kCountedLayout + "), so kavren UPDATE counts no file in it",
             "areas have a file list with no line in the counted layout");
}

// The directories of the file lists UPDATE would create, each checked
// once: the running user's error text for one it cannot write, "" else.
struct ListDirectories {
  uint32_t board_owner = 0;
  std::map<std::string, std::string> errors;
};

// Whether UPDATE can create the missing list `f`, shown in `line`; the
// first area whose list lies in a directory it cannot write reports the
// directory, after its line.
bool CanCreateList(Report& report, AreaLines& lines, ListDirectories& dirs, uint64_t n, const FileAreaRecord& area,
                   const std::string& list, const PathFacts& f, const LineText& line) {
  const std::string dir = f.host.substr(0, std::max<size_t>(f.host.rfind('/'), 1));
  const auto [seen, added] = dirs.errors.emplace(dir, "");
  if (added) seen->second = WriteAccessError(dir).value_or("");
  if (seen->second.empty()) return true;
  lines.Show("list_uncreatable", "have no file list and cannot get one",
             [&] { return line() + ", and cannot be created"; });
  if (added)
    CheckWritable(report, "list_directory_unwritable",
                  "the directory of " + AreaLabel(n, area) + "'s file list " + Quoted(list), DescribeHostDirectory(dir),
                  "kavren UPDATE cannot create the missing file list there and stops with its failure exit",
                  dirs.board_owner, "file list directories cannot be written");
  return false;
}

// What stands at a list's name that does not resolve to a file, when that
// is a symbolic link: one to nothing, or one that cannot be followed (a
// loop of links).
std::optional<std::string> BrokenLink(const std::string& host) {
  if (!IsSymbolicLink(host)) return std::nullopt;
  if (IsDanglingLink(host)) return "a dangling symbolic link";
  return "a symbolic link that cannot be followed (" + ReadOpenError(host).value_or("it opens now") + ")";
}

void CheckList(Report& report, AreaLines& lines, ListDirectories& dirs, uint64_t n, const FileAreaRecord& area,
               const ListProbe& probe, Json& json) {
  const std::string& list = probe.list;
  if (list.empty()) {
    lines.Show("no_list_path", "have no ListPath", [&] { return Padded(AreaLabel(n, area), 34) + " no ListPath"; });
    report.Add(Severity::kWarning, "empty_list_path",
               AreaLabel(n, area) + " has an empty ListPath: kavren UPDATE counts no file in it",
               "areas have an empty ListPath");
    return;
  }
  const PathFacts& f = probe.facts;
  if (report.wants_json()) json["path"] = PathJson("ListPath", f);
  const LineText line = [&] {
    return Padded(AreaLabel(n, area), 34) + " " + Quoted(list) + " " + Where(f) +
           (f.facts.is_directory ? ", but a directory" : "");
  };
  if (f.facts.is_regular) {
    CountList(report, lines, n, area, probe, line, json);
    return;
  }
  if (f.facts.is_directory) {
    lines.Show("list_is_directory", "have a directory for a file list", line);
    report.Add(Severity::kProblem, "list_is_directory",
               AreaLabel(n, area) + ": its file list " + Quoted(list) + " -> " + Shown(f.host) +
                   " is a directory, so kavren UPDATE stops with its failure exit",
               "areas have a directory for a file list");
  } else if (f.facts.exists) {
    lines.Show("list_not_regular", "have a file list that is no regular file",
               [&] { return line() + ", no regular file"; });
    report.Add(Severity::kProblem, "list_not_regular",
               AreaLabel(n, area) + ": its file list " + Quoted(list) + " -> " + Shown(f.host) +
                   " is no regular file (a device or a FIFO), so kavren UPDATE cannot count it",
               "areas have a file list that is no regular file");
  } else if (const std::optional<std::string> link = BrokenLink(f.host)) {
    // The run creates no list through a link: it stops where it opens it.
    lines.Show("list_unreachable", "have a file list that cannot be reached", [&] { return line() + ", " + *link; });
    report.Add(Severity::kProblem, "list_unreachable",
               AreaLabel(n, area) + ": its file list " + Quoted(list) + " -> " + Shown(f.host) + " is " + *link +
                   ", so kavren UPDATE stops with its failure exit",
               "areas have a file list that cannot be reached");
  } else if (f.missing_dir.empty() && !f.unmapped_drive) {
    if (!CanCreateList(report, lines, dirs, n, area, list, f, line)) return;
    lines.Show("list_missing", "have no file list yet", line);
    report.Add(Severity::kProblem, "list_missing",
               AreaLabel(n, area) + ": its file list " + Quoted(list) + " -> " + Shown(f.host) +
                   " does not exist, so kavren UPDATE creates it empty and counts no file in the area",
               "areas have no file list yet");
  } else {
    lines.Show("list_unreachable", "have a file list that cannot be reached", line);
    report.Add(Severity::kProblem, "list_unreachable",
               AreaLabel(n, area) + ": its file list " + Quoted(list) + " -> " + Shown(f.host) + " is " + Finding(f) +
                   ", so kavren UPDATE stops with its failure exit",
               "areas have a file list that cannot be reached");
  }
}

}  // namespace

void AreaListSection(Report& report, const Settings& settings, const BoardPaths& paths, const HostData& host) {
  report.Heading("File area lists, through the drive map:");
  if (host.area_records == 0) report.Line("no file area");
  AreaLines lines(report);
  ListDirectories dirs{host.board_owner, {}};
  report.BeginList("areas");
  AreasWithProbes areas(host, settings, paths, AreasWithProbes::ThreadsFor(host.area_records));
  for (uint64_t n = 1; n <= host.area_records; ++n) {
    const AreaInTurn turn = areas.Next();
    const FileAreaRecord& area = turn.record;
    Json json = report.wants_json() ? AreaJson(n, area, turn.listing ? "listing" : "file_list") : Json();
    if (turn.listing) {
      CheckListedDirectory(report, lines, n, area, settings.map, json);
    } else {
      CheckList(report, lines, dirs, n, area, turn.probe, json);
    }
    report.ListElement(json);
  }
  lines.Finish();
  report.EndList();
}

}  // namespace kav::krcheck
