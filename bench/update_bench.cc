// update_bench: how the update run's counting compares with `wc -l` over
// the same file lists, on one CPU, on two and on all the CPUs it may use.
//
//   update_bench [--areas N] [--lines N] [--runs N] [--dir PATH] [--kavren PATH]
//
// --kavren measures another build's kavren (such as an older one) on the
// same board.
// It builds a synthetic board with the board builder (by default 200 areas
// whose lists hold 20,000 entries each, descriptions with commas among
// them), reads FAREA.DAT to find the lists that `kavren UPDATE` reads (every
// area but the CD-ROM ones), runs each program once to warm the page cache,
// then, round after round, `wc -l` over those lists and `kavren UPDATE`,
// both held to the same CPUs (as `taskset -c` holds them), for each CPU
// count in turn, so the runs compared lie side by side. It prints the
// medians, the bests, the ratio to `wc -l` and the peak RSS of each (from
// wait4). Programs are started directly, never through a shell, with
// stdout to /dev/null.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "measured_run.h"
#include "option_pairs.h"
#include "run_series.h"
#include "common/board_paths.h"
#include "common/host_records.h"
#include "common/settings.h"
#include "host/console.h"
#include "host/cpu_count.h"

namespace {

namespace fs = std::filesystem;
using bench::MustRun;
using bench::RunSeries;

// Drops what the settings loader prints.
class NullSink final : public kav::ByteSink {
 public:
  void Write(std::string_view) override {}
};

constexpr const char* kWc = "/usr/bin/wc";

struct Options {
  int areas = 200;
  int lines = 20000;
  int runs = 9;
  std::string dir = (fs::temp_directory_path() / "update-bench").string();
  std::string kavren = KAVREN_BIN;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  bench::ReadOptionPairs(argc, argv, "usage: update_bench [--areas N] [--lines N] [--runs N] [--dir PATH] [--kavren PATH]",
                         {{"--areas", [&](const std::string& value) { options.areas = bench::CountAtLeast(value, 1); }},
                          {"--lines", [&](const std::string& value) { options.lines = bench::CountAtLeast(value, 0); }},
                          {"--runs", [&](const std::string& value) { options.runs = bench::CountAtLeast(value, 1); }},
                          {"--dir", [&](const std::string& value) { options.dir = value; }},
                          {"--kavren", [&](const std::string& value) { options.kavren = value; }}});
  return options;
}

// The host paths of the lists that `kavren UPDATE` reads in the board.
std::vector<std::string> ListsUpdateReads(const std::string& board) {
  NullSink quiet;
  kav::Console console(quiet, kav::ConsoleMode::kPlain);
  const kav::Settings settings = kav::LoadSettings(console, board + "/KAVREN.CFG");
  const kav::BoardPaths paths(settings);
  const std::string& farea = paths.AreaFile().host_path;
  const uint64_t count = kav::CountRecords(farea, kav::layout::area::kRecordLength);
  const kav::FileAreaFile areas(farea);
  std::vector<std::string> lists;
  for (uint64_t n = 1; n <= count; ++n) {
    const kav::FileAreaRecord area = areas.Read(n);
    if (area.is_cd_rom) continue;
    const std::optional<std::string> list =
        paths.AreaList(kav::FieldText(area.list_path.data(), kav::layout::kPathTextWidth));
    lists.push_back(list.value_or(""));
  }
  return lists;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ParseOptions(argc, argv);
    fs::remove_all(options.dir);
    MustRun({MKBOARD_BIN, "--synthetic", "--areas", std::to_string(options.areas), "--lines",
         std::to_string(options.lines), options.dir},
        ".");
    const std::vector<std::string> lists = ListsUpdateReads(options.dir);
    uintmax_t bytes = 0;
    for (const std::string& list : lists) bytes += fs::file_size(list);

    const std::vector<std::string> update = {options.kavren, "UPDATE"};
    std::vector<std::string> wc = {kWc, "-l"};
    wc.insert(wc.end(), lists.begin(), lists.end());
    MustRun(update, options.dir);  // warm the page cache and make the caches
    MustRun(wc, options.dir);

    const int all = static_cast<int>(kav::UsableCpuCount());
    struct Setting {
      int cpus;
      double goal;
      RunSeries kavren, wc_l;
    };
    std::vector<Setting> settings;
    const auto add = [&](int cpus, double goal, const std::string& name) {
      settings.push_back({cpus, goal, RunSeries("kavren UPDATE, " + name), RunSeries("wc -l")});
    };
    add(1, 1.5, "one CPU");
    if (all >= 2) add(2, 1.0, "two CPUs");
    if (all > 2) add(all, 0.8, "all " + std::to_string(all) + " CPUs");
    for (int i = 0; i < options.runs; ++i) {
      for (Setting& setting : settings) {
        setting.wc_l.Add(MustRun(wc, options.dir, {.cpus = setting.cpus}));
        setting.kavren.Add(MustRun(update, options.dir, {.cpus = setting.cpus}));
      }
    }
    std::printf("board: %d areas, %zu lists read by UPDATE, %d entries each, %.1f MiB of lists; %d runs each\n",
                options.areas, lists.size(), options.lines, static_cast<double>(bytes) / (1 << 20), options.runs);
    bench::PrintTableHead();
    for (const Setting& setting : settings) bench::PrintRow(setting.kavren, setting.wc_l, setting.goal);
    fs::remove_all(options.dir);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "update_bench: %s\n", e.what());
    return 1;
  }
}
