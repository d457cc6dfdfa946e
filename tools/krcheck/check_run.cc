#include "tools/krcheck/check_run.h"

#include "common/settings.h"
#include "host/failure.h"
#include "host/path_lookup.h"
#include "tools/krcheck/config_read.h"
#include "host/file_facts.h"
#include "tools/krcheck/report.h"
#include "tools/krcheck/sections.h"

namespace kav::krcheck {

int RunCheck(const CheckOptions& options, std::FILE* out) {
  const std::string cwd = WorkingDirectory();
  const std::string config_path = ResolvePath(kConfigFileName, DriveMap{});
  const FileFacts config_file = Examine(config_path);
  if (!config_file.exists) throw Failure("no KAVREN.CFG in", cwd, "run krcheck in the board's working directory");
  if (!config_file.is_regular) throw Failure("cannot read", cwd + "/" + config_path, "it is no regular file");

  const ConfigRead config = ReadConfig(cwd + "/" + config_path);
  JsonWriter writer(out);
  Report report(options.output == Output::kJson ? Report::Form::kJson : Report::Form::kText, &writer);
  report.Plain("krcheck: the board whose working directory is " + Visible(cwd));
  report.Plain("KAVREN.CFG found as " + Visible(config_path) + ", " + CountText(config_file.size) + " bytes");
  report.facts()["working_directory"] = Visible(cwd);
  report.facts()["config"] = {{"path", Visible(config_path)}, {"size", config_file.size}};
  ConfigSection(report, config);
  if (config.items.size() == kItems.size()) {
    const Settings& settings = config.settings;
    MapSection(report, config, CallerDevice(settings));
    report.facts()["paths"] = Json::array();
    DirectorySection(report, settings, options.into_dir, config_file.owner);
    HostData host = HostFileSection(report, settings);
    host.board_owner = config_file.owner;
    CacheSection(report, host);
    AreaListSection(report, settings, host);
    ScreenSection(report, settings);
  }
  if (options.output == Output::kJson) {
    report.FinishJson();
  } else {
    const std::string text = options.output == Output::kQuiet ? report.ProblemText() : report.Text();
    std::fwrite(text.data(), 1, text.size(), out);
  }
  return report.ExitStatus();
}

}  // namespace kav::krcheck
