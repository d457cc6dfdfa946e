// The drive and device map as the programs hold it: each drive's directory
// must exist, each mapped COM device must open. Lines after the items that
// are no map lines are shown, since a shifted item ends up among them; one
// that holds "=" was probably meant as a map line.
#include <string>

#include "tools/krcheck/path_facts.h"
#include "tools/krcheck/sections.h"

namespace kav::krcheck {

namespace {

bool IsComment(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  return first != std::string::npos && (line[first] == ';' || line[first] == '#');
}

std::string LineLabel(const TailLine& tail) {
  return tail.line > 0 ? "line " + std::to_string(tail.line) : "a line";
}

void ShowDrives(Report& report, const DriveMap& map) {
  for (const auto& [letter, dir] : map.drives) {
    const std::string name = std::string(1, letter) + ":";
    const FileFacts facts = Examine(dir);
    const char* finding = facts.is_directory ? "found" : facts.exists ? "no directory" : "missing";
    report.Line(Padded(name, 7) + "-> " + Shown(dir) + "  " + finding);
    report.facts()["map"]["drives"].push_back({{"drive", name}, {"path", Visible(dir)}, {"found", facts.is_directory}});
    if (!facts.is_directory)
      report.Problem("drive_missing", "drive " + name + " is mapped to " + Shown(dir) + ", which is " +
                     (facts.exists ? "no directory" : "missing"));
  }
}

void ShowDevices(Report& report, const DriveMap& map) {
  for (const auto& [name, device] : map.devices) {
    const auto error = DeviceOpenError(device);
    report.Line(Padded(name, 7) + "-> " + Shown(device) + "  " + (error ? "cannot be opened: " + *error : "opens"));
    report.facts()["map"]["devices"].push_back(
        {{"device", Visible(name)}, {"path", Visible(device)}, {"error", error ? Json(*error) : nullptr}});
    if (error)
      report.Warning("device_unopenable", "device " + name + " -> " + Shown(device) + " cannot be opened (" + *error +
                     "): a caller on " + name + " would get no wait notice");
  }
}

void ShowOtherLines(Report& report, const ConfigRead& c) {
  size_t comments = 0;
  for (const TailLine& tail : c.tail) {
    if (tail.is_map_line || tail.text.find_first_not_of(" \t") == std::string::npos) continue;
    if (IsComment(tail.text)) {
      ++comments;
      continue;
    }
    report.Line(LineLabel(tail) + " is ignored: " + Quoted(tail.text));
    report.facts()["map"]["ignored_lines"].push_back({{"line", tail.line}, {"text", Visible(tail.text)}});
    if (tail.text.find('=') != std::string::npos)
      report.Problem("not_a_map_line", LineLabel(tail) + " " + Quoted(tail.text) +
                     " is no map line (a drive such as C: or a port such as COM2:, \"=\", a host path), "
                     "so the programs ignore it");
  }
  if (comments > 0)
    report.Line(std::to_string(comments) + (comments == 1 ? " line" : " lines") +
                " beginning with ; or # ignored");
}

}  // namespace

void MapSection(Report& report, const ConfigRead& c) {
  report.Heading("The drive and device map (the lines after the items):");
  const DriveMap& map = c.settings.map;
  report.facts()["map"] = {{"drives", Json::array()},
                           {"devices", Json::array()},
                           {"ignored_lines", Json::array()}};
  if (map.drives.empty()) report.Line("no drive is mapped: a path on a drive such as C: reaches nothing");
  ShowDrives(report, map);
  if (map.devices.empty()) report.Line("no device is mapped: COMn: is /dev/ttyS<n-1>");
  ShowDevices(report, map);
  ShowOtherLines(report, c);
}

}  // namespace kav::krcheck
