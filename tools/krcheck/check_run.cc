/*
 * Checks the board in the working directory and prints the result as text or JSON. RunCheck fills
 * a Board with the configuration file's facts and items, and the sections only read it from then
 * on. RunSections calls them in turn and enters BoardSections only with a complete set of items.
 * Text gathers in one Report until the end, while JSON takes two runs that share one writer.
 */
#include "tools/krcheck/check_run.h"

#include <vector>

#include "common/settings.h"
#include "host/failure.h"
#include "common/board_paths.h"
#include "tools/krcheck/config_read.h"
#include "tools/krcheck/path_facts.h"
#include "host/file_facts.h"
#include "tools/krcheck/report.h"
#include "tools/krcheck/sections.h"

namespace kav::krcheck {

namespace {

// The board as found before the sections run.
struct Board {
  std::string cwd, config_path;
  FileFacts config_file;
  ConfigRead config;
};

// The sections that need the eleven items.
void BoardSections(Report& report, const Board& board, const CheckOptions& options) {
  const Settings& settings = board.config.settings;
  const BoardPaths paths(settings);
  MapSection(report, board.config, CallerDevice(paths));
  report.facts()["paths"] = Json::array();
  DirectorySection(report, settings, options.into_dir, board.config_file.owner);
  HostData host = HostFileSection(report, settings, paths);
  // Must be set before AreaListSection, which copies it as the owner to check unwritable file list
  // directories against.
  host.board_owner = board.config_file.owner;
  CacheSection(report, host, paths);
  AreaListSection(report, settings, paths, host);
  ScreenSection(report, settings);
}

// Every section, in the order of the report.
void RunSections(Report& report, const Board& board, const CheckOptions& options) {
  report.Plain("krcheck: the board whose working directory is " + Shown(board.cwd));
  report.Plain("KAVREN.CFG found as " + Shown(board.config_path) + ", " + CountText(board.config_file.size) +
               " bytes");
  report.facts()["working_directory"] = Visible(board.cwd);
  report.facts()["config"] = {{"path", Visible(board.config_path)}, {"size", board.config_file.size}};
  ConfigSection(report, board.config);
  std::vector<WrittenPlace> places = {{"The working directory", board.cwd}};
  // A read that stopped early leaves fewer items and incomplete settings, so with 7 items read no
  // path is checked and only the working directory is searched for leftovers.
  if (board.config.items.size() == kItems.size()) {
    BoardSections(report, board, options);
    const Settings& settings = board.config.settings;
    places.push_back({"ScreenDir", DescribeDirectory(settings.screen_dir, settings.map).host});
  }
  LeftoverWarnings(report, places);
}

// The JSON document in two passes over the board, so that neither the
// areas nor the findings are held: the first writes the facts, the second
// the findings after them, and the status of what the second found.
int PrintJson(const Board& board, const CheckOptions& options, std::FILE* out) {
  JsonWriter writer(out);
  Report facts(Report::Form::kJson, &writer);
  RunSections(facts, board, options);
  // The facts must be ended before the findings key is written, since both reports write to the
  // same document.
  facts.EndFacts();
  writer.Key("findings");
  writer.BeginArray();
  Report findings(Report::Form::kJsonFindings, &writer);
  RunSections(findings, board, options);
  writer.End();
  writer.Key("status");
  writer.Value(findings.ExitStatus());
  writer.End();
  // The status comes from the second pass alone; the first report's is not consulted.
  return findings.ExitStatus();
}

}  // namespace

int RunCheck(const CheckOptions& options, std::FILE* out) {
  Board board;
  board.cwd = WorkingDirectory();
  board.config_path = ConfigFilePath();
  board.config_file = Examine(board.config_path);
  // Tested before the file type, so that a directory of that name gets the second message, not
  // this one.
  if (!board.config_file.exists)
    throw Failure("no KAVREN.CFG in", board.cwd, "run krcheck in the board's working directory");
  if (!board.config_file.is_regular)
    throw Failure("cannot read", board.cwd + "/" + board.config_path, "it is no regular file");
  board.config = ReadConfig(board.config_path);
  if (options.output == Output::kJson) return PrintJson(board, options, out);

  Report report(Report::Form::kText);
  RunSections(report, board, options);
  // Quiet output still runs every section, so the exit status is the same as for the full text.
  const std::string text = options.output == Output::kQuiet ? report.ProblemText() : report.Text();
  std::fwrite(text.data(), 1, text.size(), out);
  return report.ExitStatus();
}

}  // namespace kav::krcheck
