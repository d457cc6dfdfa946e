// logon_bench: the cost of a logon, the caller run on a board of 20
// conferences and 20 areas, against the least a logon must do there
// (floor_command.h): the exact bytes it reads, then its two screens and
// krwait.txt deleted and created anew and the wait notice appended to the
// COM device's file, by a C program built as the programs are.
//
//   logon_bench [--runs N] [--kavren PATH]
//
// Both are started alike (fork and exec, stdin and stdout on /dev/null, a
// clean environment) and waited for, one after the other, many times (500
// by default): first free to run on any CPU, then with both held to one
// CPU. The table gives the medians, the ratio against the goal and the peak
// RSS. --kavren measures another build's kavren (such as an older one) on
// the same board.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "floor_command.h"
#include "measured_run.h"
#include "option_pairs.h"
#include "run_series.h"

namespace {

namespace fs = std::filesystem;
using bench::MustRun;
using bench::RunSeries;

constexpr double kGoal = 1.5;

struct Options {
  int runs = 500;
  std::string kavren = KAVREN_BIN;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  bench::ReadOptionPairs(argc, argv, "usage: logon_bench [--runs N] [--kavren PATH]",
                         {{"--runs", [&](const std::string& value) { options.runs = bench::CountAtLeast(value, 1); }},
                          {"--kavren", [&](const std::string& value) { options.kavren = value; }}});
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ParseOptions(argc, argv);
    std::string board = (fs::temp_directory_path() / "logon-bench-XXXXXX").string();
    if (::mkdtemp(board.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    MustRun({MKBOARD_BIN, "--synthetic", "--conferences", "20", "--areas", "20", "--lines", "5", board}, ".",
            {.show_errors = true});
    MustRun({options.kavren, "UPDATE"}, board);
    const std::vector<std::string> floor =
        bench::FloorCommand({options.kavren}, board, bench::FloorInputs(board, bench::Reads::kCallerRun),
                            {board, board + "/C/TRIBBS/SCREENS"}, board + "/floor-out");
    struct Setting {
      int cpus;
      RunSeries run, floor;
    };
    std::vector<Setting> settings = {{0, RunSeries("caller run, 20 + 20"), RunSeries("floor")},
                                     {1, RunSeries("caller run, 20 + 20, one CPU"), RunSeries("floor")}};
    for (Setting& setting : settings) {
      for (int i = 0; i < options.runs; ++i) {
        setting.floor.Add(MustRun(floor, board, {.cpus = setting.cpus}));
        setting.run.Add(MustRun({options.kavren}, board, {.cpus = setting.cpus}));
      }
    }
    std::printf("a logon against its floor, both started alike (%d runs each)\n", options.runs);
    bench::PrintTableHead();
    for (const Setting& setting : settings) bench::PrintRow(setting.run, setting.floor, kGoal);
    fs::remove_all(board);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "logon_bench: %s\n", e.what());
    return 1;
  }
}
