// ScreenDir's files: krlv deletes every file there whose name begins with
// msg or dirs (DEL msg*.* and dirs*.*), so anything of that kind that is not
// one of the system's own lists is lost at the next krlv run.
#include <string>

#include "tools/krcheck/path_facts.h"
#include "tools/krcheck/screen_names.h"
#include "tools/krcheck/sections.h"

namespace kav::krcheck {

void ScreenSection(Report& report, const Settings& settings) {
  report.Heading("ScreenDir:");
  const PathFacts dir = DescribeDirectory(settings.screen_dir, settings.map);
  if (!dir.facts.is_directory) {
    report.Line(Quoted(settings.screen_dir) + " -> " + Visible(dir.host) + " is no directory here");
    return;
  }
  const std::vector<std::string> names = RegularFilesIn(dir.host);
  std::string lists;
  size_t others = 0;
  for (const std::string& name : names) {
    if (!KrlvDeletes(name)) {
      ++others;
    } else if (IsOwnScreenName(name)) {
      lists += (lists.empty() ? "" : ", ") + Visible(name);
    } else {
      report.Line(Visible(name) + "  would be deleted by krlv");
      report.Problem("ScreenDir holds " + Quoted(name) +
                     ": krlv deletes every file there whose name begins with msg or dirs; move it elsewhere");
    }
  }
  report.Line(Visible(dir.host) + ": " + std::to_string(names.size()) + (names.size() == 1 ? " file" : " files"));
  if (!lists.empty()) report.Line("lists of kavren and krlv: " + lists);
  if (others > 0) report.Line(std::to_string(others) + " other " + (others == 1 ? "file" : "files") + ", left alone");
}

}  // namespace kav::krcheck
