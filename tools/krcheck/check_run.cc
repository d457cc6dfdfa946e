#include "tools/krcheck/check_run.h"

#include "common/settings.h"
#include "host/failure.h"
#include "host/path_lookup.h"
#include "tools/krcheck/config_read.h"
#include "tools/krcheck/path_facts.h"
#include "host/file_facts.h"
#include "tools/krcheck/report.h"
#include "tools/krcheck/sections.h"

namespace kav::krcheck {

CheckResult RunCheck() {
  const std::string cwd = WorkingDirectory();
  const std::string config_path = ResolvePath(kConfigFileName, DriveMap{});
  const FileFacts config_file = Examine(config_path);
  if (!config_file.exists) throw Failure("no KAVREN.CFG in", cwd, "run krcheck in the board's working directory");
  if (!config_file.is_regular) throw Failure("cannot read", cwd + "/" + config_path, "it is no regular file");

  const ConfigRead config = ReadConfig(config_path);
  Report report;
  report.Plain("krcheck: the board whose working directory is " + Shown(cwd));
  report.Plain("KAVREN.CFG found as " + Shown(config_path) + ", " + std::to_string(config_file.size) + " bytes");
  report.facts()["working_directory"] = Visible(cwd);
  report.facts()["config"] = {{"path", Visible(config_path)}, {"size", config_file.size}};
  ConfigSection(report, config);
  std::vector<WrittenPlace> places = {{"The working directory", cwd}};
  if (config.items.size() == kItems.size()) {
    const Settings& settings = config.settings;
    MapSection(report, config);
    report.facts()["paths"] = Json::array();
    DirectorySection(report, settings);
    const HostData host = HostFileSection(report, settings);
    CacheSection(report, host);
    AreaListSection(report, settings, host);
    ScreenSection(report, settings);
    places.push_back({"ScreenDir", DescribeDirectory(settings.screen_dir, settings.map).host});
  }
  LeftoverWarnings(report, places);
  return {report.Text(), report.JsonText(), report.ExitStatus()};
}

}  // namespace kav::krcheck
