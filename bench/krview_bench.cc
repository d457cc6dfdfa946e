// krview_bench: krview on screens that are all line feeds (every byte a
// scroll of the whole screen) or all "@MORE@" (a page every six bytes), at
// sizes in MiB up to the 16 MiB krview reads, as --html and as plain text.
//
//   krview_bench [--sizes 1,4,16] [--runs N] [--dir PATH] [--krview PATH]
//
// --krview runs another build's krview (an older one, to compare). It
// reports the median wall time and the peak RSS of each; the work is linear
// when the time per MiB stays flat across the sizes, and the memory is
// bounded when the peak stays flat. The HTML of 16 MiB of "@MORE@" is some
// 5.7 GB on disk in --dir for a moment.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "measured_run.h"
#include "option_pairs.h"

namespace {

namespace fs = std::filesystem;
using bench::Outcome;

struct Options {
  std::vector<int> sizes = {1, 4, 16};
  int runs = 3;
  std::string dir = (fs::temp_directory_path() / "krview-bench").string();
  std::string krview = KRVIEW_BIN;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  auto sizes = [&](const std::string& value) {
    options.sizes.clear();
    std::stringstream list(value);
    for (std::string n; std::getline(list, n, ',');) options.sizes.push_back(std::min(16, bench::CountAtLeast(n, 1)));
  };
  bench::ReadOptionPairs(argc, argv, "usage: krview_bench [--sizes N,N...] [--runs N] [--dir PATH] [--krview PATH]",
                         {{"--sizes", sizes},
                          {"--runs", [&](const std::string& value) { options.runs = bench::CountAtLeast(value, 1); }},
                          {"--dir", [&](const std::string& value) { options.dir = value; }},
                          {"--krview", [&](const std::string& value) { options.krview = value; }}});
  return options;
}

// A screen of `mib` MiB: a reset, then `unit` over and over.
void WriteScreen(const std::string& path, int mib, const std::string& unit) {
  const std::string reset = "\x1b[0m";
  const std::size_t size = static_cast<std::size_t>(mib) << 20;
  std::string bytes = reset;
  while (bytes.size() + unit.size() <= size) bytes += unit;
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

Outcome Median(std::vector<Outcome> runs) {
  std::sort(runs.begin(), runs.end(), [](const Outcome& a, const Outcome& b) { return a.seconds < b.seconds; });
  Outcome median = runs[runs.size() / 2];
  for (const Outcome& o : runs) median.peak_rss_kib = std::max(median.peak_rss_kib, o.peak_rss_kib);
  return median;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ParseOptions(argc, argv);
    struct Kind {
      const char* name;
      std::string unit;
    };
    const std::vector<Kind> kinds = {{"line feeds", "\n"}, {"@MORE@", "@MORE@"}};
    std::printf("%-11s %5s %-6s %12s %12s %12s %8s\n", "screen", "MiB", "mode", "ms", "ms/MiB", "peak KiB", "status");
    fs::remove_all(options.dir);
    fs::create_directories(options.dir);
    for (const Kind& kind : kinds) {
      for (int mib : options.sizes) {
        const std::string screen = options.dir + "/screen.ans", html = options.dir + "/out.html";
        WriteScreen(screen, mib, kind.unit);
        const std::vector<std::pair<const char*, std::vector<std::string>>> modes = {
            {"html", {options.krview, "--html", html, screen}}, {"text", {options.krview, screen}}};
        for (const auto& [mode, argv] : modes) {
          std::vector<Outcome> runs;
          for (int i = 0; i < options.runs; ++i) {
            runs.push_back(bench::RunMeasured(argv, options.dir));
            fs::remove(html);
          }
          const Outcome median = Median(runs);
          std::printf("%-11s %5d %-6s %12.0f %12.0f %12ld %8d\n", kind.name, mib, mode, median.seconds * 1000,
                      median.seconds * 1000 / mib, median.peak_rss_kib, median.status);
          std::fflush(stdout);
        }
      }
    }
    fs::remove_all(options.dir);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "krview_bench: %s\n", e.what());
    return 1;
  }
}
