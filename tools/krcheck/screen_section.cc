// ScreenDir's files: krlv deletes every file there whose name begins with
// msg or dirs (DEL msg*.* and dirs*.*), and kavren deletes msgall.* and
// dirsall.* at each logon, so anything of that kind that is not one of the
// system's own lists is lost at the next run. krlv's level
// lists belong in a ScreenDir of their own: a krlv run in a caller's
// ScreenDir deletes that caller's screens.
#include <string>

#include "dos/wildcard.h"
#include "tools/krcheck/path_facts.h"
#include "tools/krcheck/screen_names.h"
#include "tools/krcheck/sections.h"

namespace kav::krcheck {

namespace {

// The pattern of kavren's deletion at each logon that takes `name`, or
// nullptr when only krlv's takes it.
const char* KavrenDeletes(const std::string& name) {
  for (const char* pattern : {"msgall.*", "dirsall.*"})
    if (WildcardMatch(pattern, name)) return pattern;
  return nullptr;
}

// Who deletes a stray `name` that krlv deletes, and when.
std::string WhoDeletes(const std::string& name) {
  const std::string krlv = "krlv deletes every file there whose name begins with msg or dirs";
  const char* pattern = KavrenDeletes(name);
  if (!pattern) return krlv;
  return std::string("kavren deletes it at the next logon (DEL ") + pattern + "), and " + krlv;
}

}  // namespace

void ScreenSection(Report& report, const Settings& settings) {
  report.Heading("ScreenDir:");
  const PathFacts dir = DescribeDirectory(settings.screen_dir, settings.map);
  Json json = {{"host", Visible(dir.host)},
                         {"found", dir.facts.is_directory},
                         {"files", 0},
                         {"lists", Json::array()},
                         {"level_lists", Json::array()},
                         {"deleted_by_krlv", Json::array()}};
  if (!dir.facts.is_directory) {
    report.Line(Quoted(settings.screen_dir) + " -> " + Shown(dir.host) + " is no directory here");
    report.facts()["screen_dir"] = std::move(json);
    return;
  }
  const std::vector<std::string> names = RegularFilesIn(dir.host);
  std::string lists, level_lists;
  size_t others = 0;
  for (const std::string& name : names) {
    if (!KrlvDeletes(name)) {
      ++others;
    } else if (IsOwnScreenName(name)) {
      lists += (lists.empty() ? "" : ", ") + Shown(name);
      json["lists"].push_back(Visible(name));
      if (IsLevelListName(name)) {
        level_lists += (level_lists.empty() ? "" : ", ") + Shown(name);
        json["level_lists"].push_back(Visible(name));
      }
    } else {
      report.Line(Shown(name) + (KavrenDeletes(name) ? "  would be deleted by kavren and krlv" : "  would be deleted by krlv"));
      json["deleted_by_krlv"].push_back(Visible(name));
      report.Add(Severity::kProblem, "deleted_by_krlv",
                 "ScreenDir holds " + Quoted(name) + ": " + WhoDeletes(name) + "; move it elsewhere",
                 "files in ScreenDir would be deleted by krlv");
    }
  }
  json["files"] = names.size();
  report.Line(Shown(dir.host) + ": " + CountText(names.size()) + (names.size() == 1 ? " file" : " files"));
  if (!lists.empty()) report.Line("lists of kavren and krlv: " + lists);
  if (others > 0) report.Line(CountText(others) + " other " + (others == 1 ? "file" : "files") + ", left alone");
  if (!level_lists.empty())
    report.Warning("level_lists_in_screen_dir",
                   "ScreenDir, where kavren writes the caller's lists, holds krlv's level lists (" + level_lists +
                       "): a krlv run here deletes the caller's screens; keep one ScreenDir per node and the "
                       "level lists elsewhere");
  report.facts()["screen_dir"] = std::move(json);
}

}  // namespace kav::krcheck
