// lookup_bench: the case-insensitive path lookup at scale. A board's own
// files hold DOS paths in capitals (C:\LISTS\A000001.LST) while the disk
// holds lists/a000001.lst, so every component of every list path misses its
// exact name and is found by the lookup without case. `kavren UPDATE` on
// such a board is timed against the same board with matching case, at each
// size, the two runs interleaved.
//
//   lookup_bench [--sizes 2000,20000,100000] [--runs N] [--dir PATH] [--kavren PATH]
//
// --kavren runs another build's kavren (an older one, to compare).
// Each board is built twice with the board builder (one entry per list, so
// the lookup, not the counting, is what grows), and the second one's list
// directory and lists renamed to lower case. It reports the median wall
// time and the peak RSS of each, the mixed-case time per area, and the
// ratio to matching case. The lookup is linear when the time per area stays
// flat across the sizes.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "measured_run.h"
#include "option_pairs.h"

namespace {

namespace fs = std::filesystem;
using bench::MustRun;
using bench::Outcome;

struct Options {
  std::vector<int> sizes = {2000, 20000, 100000};
  int runs = 5;
  std::string dir = (fs::temp_directory_path() / "lookup-bench").string();
  std::string kavren = KAVREN_BIN;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  auto sizes = [&](const std::string& value) {
    options.sizes.clear();
    std::stringstream list(value);
    for (std::string n; std::getline(list, n, ',');) options.sizes.push_back(bench::CountAtLeast(n, 1));
  };
  bench::ReadOptionPairs(argc, argv, "usage: lookup_bench [--sizes N,N...] [--runs N] [--dir PATH] [--kavren PATH]",
                         {{"--sizes", sizes},
                          {"--runs", [&](const std::string& value) { options.runs = bench::CountAtLeast(value, 1); }},
                          {"--dir", [&](const std::string& value) { options.dir = value; }},
                          {"--kavren", [&](const std::string& value) { options.kavren = value; }}});
  return options;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The board's list directory and every list in it renamed to lower case.
void LowerTheLists(const std::string& board) {
  const fs::path upper = fs::path(board) / "C" / "LISTS", lower = fs::path(board) / "C" / "lists";
  fs::rename(upper, lower);
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(lower)) names.push_back(entry.path().filename());
  for (const std::string& name : names) fs::rename(lower / name, lower / Lower(name));
}

double Median(std::vector<Outcome> runs) {
  std::sort(runs.begin(), runs.end(), [](const Outcome& a, const Outcome& b) { return a.seconds < b.seconds; });
  return runs[runs.size() / 2].seconds;
}

long PeakKib(const std::vector<Outcome>& runs) {
  long peak = 0;
  for (const Outcome& o : runs) peak = std::max(peak, o.peak_rss_kib);
  return peak;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ParseOptions(argc, argv);
    std::printf("%8s %14s %14s %12s %10s %12s %12s\n", "areas", "matching ms", "mixed ms", "mixed us/area", "ratio",
                "match KiB", "mixed KiB");
    for (int size : options.sizes) {
      const std::string matching = options.dir + "/matching", mixed = options.dir + "/mixed";
      fs::remove_all(options.dir);
      fs::create_directories(options.dir);
      // Two boards from the same seed: their KAVREN.CFG maps C: to their own
      // directory, so neither can be a copy of the other.
      for (const std::string& board : {matching, mixed})
        MustRun({MKBOARD_BIN, "--synthetic", "--conferences", "1", "--areas", std::to_string(size), "--lines", "1",
                 "--seed", "7", board},
                ".");
      LowerTheLists(mixed);
      const std::vector<std::string> update = {options.kavren, "UPDATE"};
      MustRun(update, matching);  // warm the page cache and make the caches
      MustRun(update, mixed);
      std::vector<Outcome> match_runs, mixed_runs;
      for (int i = 0; i < options.runs; ++i) {
        match_runs.push_back(MustRun(update, matching));
        mixed_runs.push_back(MustRun(update, mixed));
      }
      const double match_s = Median(match_runs), mixed_s = Median(mixed_runs);
      std::printf("%8d %14.1f %14.1f %12.2f %10.2f %12ld %12ld\n", size, match_s * 1000, mixed_s * 1000,
                  mixed_s * 1e6 / size, mixed_s / match_s, PeakKib(match_runs), PeakKib(mixed_runs));
      std::fflush(stdout);
    }
    fs::remove_all(options.dir);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lookup_bench: %s\n", e.what());
    return 1;
  }
}
