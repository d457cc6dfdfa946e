// krcheck_bench: how long krcheck takes and how much memory it holds on a
// big board, against the update run on the same board.
//
//   krcheck_bench [--areas N] [--sparse N] [--runs N] [--dir PATH] [--krcheck PATH] [--kavren PATH]
//
// It builds a synthetic board of --areas conferences and areas (100,000 by
// default) with the board builder, runs `kavren UPDATE` once to warm the
// page cache and make the caches, then, round after round, `kavren UPDATE`,
// `krcheck` and `krcheck --json` on it. Then it makes FAREA.DAT and
// MCONF.DAT of a small board sparse files of --sparse records (a million by
// default), all zeros, and runs both forms of krcheck there, against UPDATE
// again. krcheck ends with status 1 when it finds a problem, which counts
// as a run. --krcheck and --kavren measure another build's programs on the
// same boards.

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "measured_run.h"
#include "option_pairs.h"
#include "run_series.h"
#include "common/record_layout.h"

namespace {

namespace fs = std::filesystem;
using bench::MustRun;
using bench::RunSeries;

struct Options {
  int areas = 100'000;
  int sparse = 1'000'000;
  int runs = 5;
  std::string dir = (fs::temp_directory_path() / "krcheck-bench").string();
  std::string krcheck = KRCHECK_BIN;
  std::string kavren = KAVREN_BIN;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  bench::ReadOptionPairs(
      argc, argv,
      "usage: krcheck_bench [--areas N] [--sparse N] [--runs N] [--dir PATH] [--krcheck PATH] [--kavren PATH]",
      {{"--areas", [&](const std::string& value) { options.areas = bench::CountAtLeast(value, 1); }},
       {"--sparse", [&](const std::string& value) { options.sparse = bench::CountAtLeast(value, 1); }},
       {"--runs", [&](const std::string& value) { options.runs = bench::CountAtLeast(value, 1); }},
       {"--dir", [&](const std::string& value) { options.dir = value; }},
       {"--krcheck", [&](const std::string& value) { options.krcheck = value; }},
       {"--kavren", [&](const std::string& value) { options.kavren = value; }}});
  return options;
}

// A krcheck run: status 0 (nothing wrong) and 1 (a problem found) both count.
bench::Outcome CheckRun(const std::vector<std::string>& argv, const std::string& dir) {
  const bench::Outcome outcome = bench::RunMeasured(argv, dir);
  if (outcome.status != 0 && outcome.status != 1)
    throw std::runtime_error(argv[0] + " ended with status " + std::to_string(outcome.status));
  return outcome;
}

// UPDATE, krcheck and krcheck --json on `board`, `runs` rounds.
void Measure(const Options& options, const std::string& board, const std::string& title) {
  const std::vector<std::string> update = {options.kavren, "UPDATE"};
  const std::vector<std::string> text = {options.krcheck};
  const std::vector<std::string> json = {options.krcheck, "--json"};
  MustRun(update, board);  // warm the page cache and make the caches
  CheckRun(text, board);
  RunSeries update_runs("kavren UPDATE"), text_runs("krcheck"), json_runs("krcheck --json");
  for (int i = 0; i < options.runs; ++i) {
    update_runs.Add(MustRun(update, board));
    text_runs.Add(CheckRun(text, board));
    json_runs.Add(CheckRun(json, board));
  }
  std::printf("%s; %d runs each\n", title.c_str(), options.runs);
  bench::PrintTableHead();
  bench::PrintRow(text_runs, update_runs, 1.5);
  bench::PrintRow(json_runs, update_runs, 1.5);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ParseOptions(argc, argv);
    fs::remove_all(options.dir);
    const std::string big = options.dir + "/big", sparse = options.dir + "/sparse";
    const std::string n = std::to_string(options.areas);
    MustRun({MKBOARD_BIN, "--synthetic", "--conferences", n, "--areas", n, "--lines", "20", big}, ".");
    Measure(options, big, "board: " + n + " conferences and areas, 20 entries a list");
    fs::remove_all(big);

    MustRun({MKBOARD_BIN, "--synthetic", "--conferences", "10", "--areas", "10", "--lines", "2", sparse}, ".");
    const uint64_t records = static_cast<uint64_t>(options.sparse);
    fs::resize_file(sparse + "/C/TRIBBS/FAREA.DAT", records * kav::layout::area::kRecordLength);
    fs::resize_file(sparse + "/C/TRIBBS/MCONF.DAT", records * kav::layout::conference::kRecordLength);
    Measure(options, sparse, "board: sparse FAREA.DAT and MCONF.DAT of " + std::to_string(records) + " records");
    fs::remove_all(options.dir);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "krcheck_bench: %s\n", e.what());
    return 1;
  }
}
