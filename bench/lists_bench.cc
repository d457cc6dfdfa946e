// lists_bench: the list runs against the floor of their work, on synthetic
// boards of many conferences and areas.
//
//   lists_bench [--sizes N,N,...] [--runs N] [--kavren PATH] [--krlv PATH]
//
// For each size N (by default 10,000 and 100,000) it builds a board of N
// conferences and N areas with the board builder and fills both caches
// with `kavren UPDATE`. Then, for the caller run (`kavren`, a remote
// caller, stdin from /dev/null) and the level run (`krlv 30`), it finds the
// files the run writes (those of the screen directory it changes) and
// holds the run against its floor: bench_floor reading the run's input
// files (settings, drop file, record files, caches) to their end, then
// writing as many bytes into as many files. The floor and the run take
// turns, round after round; the table gives their medians, the ratio and
// each one's peak RSS. --kavren and --krlv measure another build's
// programs (such as an older one) on the same boards. Programs are started
// directly, never through a shell, stdout to /dev/null.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "measured_run.h"
#include "option_pairs.h"
#include "run_series.h"

namespace {

namespace fs = std::filesystem;
using bench::MustRun;
using bench::RunSeries;

struct Options {
  std::vector<int> sizes = {10000, 100000};
  int runs = 9;
  std::string kavren = KAVREN_BIN;
  std::string krlv = KRLV_BIN;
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
  bench::ReadOptionPairs(argc, argv, "usage: lists_bench [--sizes N,N,...] [--runs N] [--kavren PATH] [--krlv PATH]",
                         {{"--runs", [&](const std::string& value) { options.runs = bench::CountAtLeast(value, 1); }},
                          {"--kavren", [&](const std::string& value) { options.kavren = value; }},
                          {"--krlv", [&](const std::string& value) { options.krlv = value; }},
                          {"--sizes", sizes}});
  return options;
}

// The files of a directory with their sizes and change times.
using Snapshot = std::map<std::string, std::pair<uintmax_t, fs::file_time_type>>;

Snapshot Snap(const std::string& dir) {
  Snapshot files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) files[entry.path().string()] = {entry.file_size(), entry.last_write_time()};
  return files;
}

// The files that the list runs read in the synthetic board, those there.
std::vector<std::string> InputFiles(const std::string& board) {
  std::vector<std::string> inputs;
  for (const char* name : {"KAVREN.CFG", "C/TRIBBS/TRIBBS.SYS", "C/TRIBBS/USERS.SUP", "C/TRIBBS/MCONF.DAT",
                           "C/TRIBBS/FAREA.DAT", "messconf.krd", "filearea.krd", "krwait.txt"}) {
    const std::string path = board + "/" + name;
    if (fs::is_regular_file(path)) inputs.push_back(path);
  }
  return inputs;
}

// The floor of `program`: its inputs read, then as many bytes written into
// as many files (in a scratch directory) as one run of it writes.
std::vector<std::string> FloorOf(const std::vector<std::string>& program, const std::string& board) {
  const std::string screens = board + "/C/TRIBBS/SCREENS";
  const Snapshot before = Snap(screens);
  MustRun(program, board);  // also warms the page cache
  const Snapshot after = Snap(screens);
  std::vector<std::string> floor = {FLOOR_BIN};
  const std::vector<std::string> inputs = InputFiles(board);
  floor.insert(floor.end(), inputs.begin(), inputs.end());
  floor.push_back("--");
  const std::string scratch = board + "/floor-out";
  fs::create_directories(scratch);
  int n = 0;
  for (const auto& [path, file] : after) {
    const auto old = before.find(path);
    if (old != before.end() && old->second == file) continue;
    floor.push_back(scratch + "/out" + std::to_string(n++));
    floor.push_back(std::to_string(file.first));
  }
  return floor;
}

void BenchSize(int size, const Options& options) {
  std::string board = (fs::temp_directory_path() / ("lists-bench-" + std::to_string(size) + "-XXXXXX")).string();
  if (::mkdtemp(board.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  MustRun({MKBOARD_BIN, "--synthetic", "--conferences", std::to_string(size), "--areas", std::to_string(size),
           "--lines", "1", board},
          ".", {.show_errors = true});
  MustRun({options.kavren, "UPDATE"}, board);
  const std::string records = std::to_string(size / 1000) + "k + " + std::to_string(size / 1000) + "k";
  struct Pair {
    double goal;
    std::vector<std::string> program, floor;
    RunSeries run, floor_runs;
  };
  const double goal = size <= 10000 ? 1.5 : 2.0;
  std::vector<Pair> pairs;
  for (const auto& [label, argv] :
       std::vector<std::pair<std::string, std::vector<std::string>>>{{"caller run", {options.kavren}},
                                                                     {"krlv 30", {options.krlv, "30"}}}) {
    pairs.push_back({goal, argv, FloorOf(argv, board), RunSeries(label + ", " + records), RunSeries("floor")});
  }
  for (int i = 0; i < options.runs; ++i) {
    for (Pair& pair : pairs) {
      pair.floor_runs.Add(MustRun(pair.floor, board));
      pair.run.Add(MustRun(pair.program, board));
    }
  }
  for (const Pair& pair : pairs) bench::PrintRow(pair.run, pair.floor_runs, pair.goal);
  fs::remove_all(board);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ParseOptions(argc, argv);
    std::printf("list runs against reading their inputs and writing as many bytes (%d runs each)\n", options.runs);
    bench::PrintTableHead();
    for (int size : options.sizes) BenchSize(size, options);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lists_bench: %s\n", e.what());
    return 1;
  }
}
