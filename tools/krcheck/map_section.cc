// The drive and device map as the programs hold it: each drive's directory
// must exist, each mapped COM device must open. Lines after the items that
// are no map lines are shown, since a shifted item ends up among them; one
// that holds "=" was probably meant as a map line, and so was one that
// begins with a drive or device but has no "=". A name mapped on two lines
// takes the later one.
#include <map>
#include <optional>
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

// The name a map line maps ("C:", "COM2:"), read by the programs' own
// parser; nullopt for a line that is no map line.
std::optional<std::string> MappedName(const std::string& line) {
  DriveMap one;
  if (!one.AddLine(line)) return std::nullopt;
  if (!one.drives.empty()) return std::string(1, one.drives.begin()->first) + ":";
  return one.devices.begin()->first;
}

// A line such as "C: /srv/c": a drive or device, then more, but no "=".
std::optional<std::string> NameWithoutEquals(const std::string& line) {
  if (line.find('=') != std::string::npos) return std::nullopt;
  const size_t colon = line.find(':');
  if (colon == std::string::npos || line.find_first_not_of(" \t", colon + 1) == std::string::npos) return std::nullopt;
  return MappedName(line.substr(0, colon + 1) + "=x");
}

void CheckMapLines(Report& report, const ConfigRead& c) {
  std::map<std::string, const TailLine*> first;  // by name, the line that mapped it first
  for (const TailLine& tail : c.tail) {
    if (!tail.is_map_line) continue;
    const std::string name = *MappedName(tail.text);
    const auto [seen, added] = first.emplace(name, &tail);
    if (added) continue;
    report.Warning("mapped_twice", LineLabel(tail) + " " + Quoted(tail.text) + " maps " + name + " again, after " +
                                       LineLabel(*seen->second) + " " + Quoted(seen->second->text) +
                                       ": the programs use the later line");
  }
}

void ShowDevices(Report& report, const DriveMap& map, const std::string& caller_device) {
  for (const auto& [name, device] : map.devices) {
    const auto error = DeviceOpenError(device);
    report.Line(Padded(name, 7) + "-> " + Shown(device) + "  " + (error ? "cannot be opened: " + *error : "opens"));
    report.facts()["map"]["devices"].push_back(
        {{"device", Visible(name)}, {"path", Visible(device)}, {"error", error ? Json(*error) : nullptr}});
    // The caller's own device is a problem, reported with the caller.
    if (error && name != caller_device)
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
    if (const auto name = NameWithoutEquals(tail.text))
      report.Warning("map_line_without_equals", LineLabel(tail) + " " + Quoted(tail.text) + " begins with " + *name +
                                                    " but has no \"=\", so the programs ignore it");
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

void MapSection(Report& report, const ConfigRead& c, const std::string& caller_device) {
  report.Heading("The drive and device map (the lines after the items):");
  const DriveMap& map = c.settings.map;
  report.facts()["map"] = {{"drives", Json::array()},
                           {"devices", Json::array()},
                           {"ignored_lines", Json::array()}};
  if (map.drives.empty()) report.Line("no drive is mapped: a path on a drive such as C: reaches nothing");
  ShowDrives(report, map);
  if (map.devices.empty()) report.Line("no device is mapped: COMn: is /dev/ttyS<n-1>");
  ShowDevices(report, map, UpperCase(caller_device));
  CheckMapLines(report, c);
  ShowOtherLines(report, c);
}

}  // namespace kav::krcheck
