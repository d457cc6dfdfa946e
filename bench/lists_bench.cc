// lists_bench: the list runs against the floor of their work, on synthetic
// boards of many conferences and areas.
//
//   lists_bench [--sizes N,N,...] [--runs N] [--cpus N] [--kavren PATH] [--krlv
//   PATH]
//
// For each size N (by default 10,000 and 100,000) it builds a board of N
// conferences and N areas with the board builder and fills both caches
// with `kavren UPDATE`. Then, for the caller run (`kavren`, a remote
// caller, stdin from /dev/null) and the level run (`krlv 30`), it holds the
// run against its floor (floor_command.h): the exact bytes the run reads,
// then the files it wrote deleted and created anew with as many bytes. The
// floor and the run take turns, round after round, both held to the same
// first N CPUs (one by default; 0 leaves them free); the table gives their
// medians, the ratio against the goal and each one's peak RSS. --kavren
// and --krlv measure another build's programs (such as an older one) on
// the same boards. Programs are started directly, never through a shell,
// stdout to /dev/null.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "floor_command.h"
#include "measured_run.h"
#include "option_pairs.h"
#include "run_series.h"

namespace {

namespace fs = std::filesystem;
using bench::MustRun;
using bench::RunSeries;

// Every size is held to the same goal: the run is linear in the records.
constexpr double kGoal = 1.5;

struct Options {
  std::vector<int> sizes = {10000, 100000};
  int runs = 9;
  std::string kavren = KAVREN_BIN;
  std::string krlv = KRLV_BIN;
  int cpus = 1;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  auto sizes = [&](const std::string& value) {
    options.sizes.clear();
    for (size_t at = 0; at < value.size();) {
      const size_t comma = value.find(',', at);
      options.sizes.push_back(std::atoi(value.substr(at, comma - at).c_str()));
      at = comma == std::string::npos ? value.size() : comma + 1;
    }
  };
  bench::ReadOptionPairs(argc, argv,
                         "usage: lists_bench [--sizes N,N,...] [--runs N] [--cpus N] [--kavren "
                         "PATH] [--krlv PATH]",
                         {{"--runs", [&](const std::string& value) { options.runs = bench::CountAtLeast(value, 1); }},
                          {"--cpus", [&](const std::string& value) { options.cpus = bench::CountAtLeast(value, 0); }},
                          {"--kavren", [&](const std::string& value) { options.kavren = value; }},
                          {"--krlv", [&](const std::string& value) { options.krlv = value; }},
                          {"--sizes", sizes}});
  return options;
}

// A synthetic board of `size` conferences and areas with its caches filled.
std::string MakeBoard(int size, const Options& options) {
  std::string board = (fs::temp_directory_path() / ("lists-bench-" + std::to_string(size) + "-XXXXXX")).string();
  if (::mkdtemp(board.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  MustRun({MKBOARD_BIN, "--synthetic", "--conferences", std::to_string(size), "--areas", std::to_string(size),
           "--lines", "1", board},
          ".", {.show_errors = true});
  MustRun({options.kavren, "UPDATE"}, board);
  return board;
}

void BenchSize(int size, const Options& options) {
  const std::string records = std::to_string(size / 1000) + "k + " + std::to_string(size / 1000) + "k";
  struct Pair {
    double goal;
    std::string board;
    std::vector<std::string> program, floor;
    RunSeries run, floor_runs;
  };
  // Each run has a board of its own, so that its deletion step meets only
  // what its own last round wrote, as the floor does: krlv would otherwise
  // delete the caller run's screens in every round, and the caller run
  // krlv's.
  std::vector<Pair> pairs;
  for (const auto& [label, argv, reads] : std::vector<std::tuple<std::string, std::vector<std::string>, bench::Reads>>{
           {"caller run", {options.kavren}, bench::Reads::kCallerRun},
           {"krlv 30", {options.krlv, "30"}, bench::Reads::kLevelRun}}) {
    const std::string board = MakeBoard(size, options);
    const std::vector<std::string> watched = {board, board + "/C/TRIBBS/SCREENS"};
    pairs.push_back({kGoal, board, argv,
                     bench::FloorCommand(argv, board, bench::FloorInputs(board, reads), watched, board + "/floor-out"),
                     RunSeries(label + ", " + records), RunSeries("floor")});
  }
  const bench::RunOptions pinned = {.cpus = options.cpus};
  for (int i = 0; i < options.runs; ++i) {
    for (Pair& pair : pairs) {
      pair.floor_runs.Add(MustRun(pair.floor, pair.board, pinned));
      pair.run.Add(MustRun(pair.program, pair.board, pinned));
    }
  }
  for (const Pair& pair : pairs) {
    bench::PrintRow(pair.run, pair.floor_runs, pair.goal);
    fs::remove_all(pair.board);
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ParseOptions(argc, argv);
    std::printf(
        "list runs against their exact reads and their outputs deleted "
        "and created anew (%d runs each, %d CPU(s))\n",
        options.runs, options.cpus);
    bench::PrintTableHead();
    for (int size : options.sizes) BenchSize(size, options);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lists_bench: %s\n", e.what());
    return 1;
  }
}
