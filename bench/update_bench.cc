// update_bench: how the update run's counting compares with `wc -l` over
// the same file lists, in time and in peak memory.
//
//   update_bench [--areas N] [--lines N] [--runs N] [--dir PATH]
//
// It builds a synthetic board with the board builder (by default 200 areas
// whose lists hold 20,000 entries each, descriptions with commas among
// them), reads FAREA.DAT to find the lists that `kavren UPDATE` reads (every
// area but the CD-ROM ones), runs each program once to warm the page cache,
// then `kavren UPDATE` and `wc -l` over those lists in turn, several times
// each. It reports the best and the median wall time of each, their ratio,
// the CPU time (user and system) of the median run, and each one's peak
// resident set size (from wait4). kavren counts the lists ahead on a few
// threads; it is also run held to one CPU, to show the work it does
// against the one `wc -l` does. Programs are started directly, never
// through a shell, with stdout to /dev/null.
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "measured_run.h"
#include "common/host_records.h"
#include "common/settings.h"
#include "host/console.h"
#include "host/path_lookup.h"

namespace {

namespace fs = std::filesystem;
using bench::MustRun;
using bench::Outcome;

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
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  if (argc % 2 == 0) throw std::runtime_error("usage: update_bench [--areas N] [--lines N] [--runs N] [--dir PATH]");
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--areas") options.areas = std::max(1, std::atoi(value.c_str()));
    else if (option == "--lines") options.lines = std::max(0, std::atoi(value.c_str()));
    else if (option == "--runs") options.runs = std::max(1, std::atoi(value.c_str()));
    else if (option == "--dir") options.dir = value;
    else throw std::runtime_error("unknown option " + option);
  }
  return options;
}

// The host paths of the lists that `kavren UPDATE` reads in the board.
std::vector<std::string> ListsUpdateReads(const std::string& board) {
  NullSink quiet;
  kav::Console console(quiet, kav::ConsoleMode::kPlain);
  const kav::Settings settings = kav::LoadSettings(console, board + "/KAVREN.CFG");
  const std::string farea = kav::ResolvePath(settings.bbs_data_dir + "\\FAREA.DAT", settings.map);
  const uint64_t count = kav::CountRecords(farea, kav::layout::area::kRecordLength);
  const kav::FileAreaFile areas(farea);
  std::vector<std::string> lists;
  for (uint64_t n = 1; n <= count; ++n) {
    const kav::FileAreaRecord area = areas.Read(n);
    if (area.is_cd_rom) continue;
    std::string text = kav::FieldText(area.list_path.data(), kav::layout::kPathTextWidth);
    text.erase(text.find_last_not_of(' ') + 1);
    lists.push_back(kav::ResolvePath(text, settings.map));
  }
  return lists;
}

struct Series {
  std::vector<Outcome> runs;
  long peak_rss_kib = 0;
  void Add(const Outcome& o) {
    runs.push_back(o);
    peak_rss_kib = std::max(peak_rss_kib, o.peak_rss_kib);
  }
  double Best() const {
    return std::min_element(runs.begin(), runs.end(), ByTime)->seconds;
  }
  const Outcome& Median() const {
    std::vector<const Outcome*> sorted;
    for (const Outcome& o : runs) sorted.push_back(&o);
    std::sort(sorted.begin(), sorted.end(), [](const Outcome* a, const Outcome* b) { return ByTime(*a, *b); });
    return *sorted[sorted.size() / 2];
  }
  static bool ByTime(const Outcome& a, const Outcome& b) { return a.seconds < b.seconds; }
};

void Report(const char* label, const Series& series) {
  std::printf("%-24s %10.1f %10.1f %10.1f %10ld\n", label, series.Best() * 1000, series.Median().seconds * 1000,
              series.Median().cpu_seconds * 1000, series.peak_rss_kib);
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

    const std::vector<std::string> update = {KAVREN_BIN, "UPDATE"};
    std::vector<std::string> wc = {kWc, "-l"};
    wc.insert(wc.end(), lists.begin(), lists.end());
    MustRun(update, options.dir);  // warm the page cache and make the caches
    MustRun(wc, options.dir);
    Series kavren, kavren_one_cpu, wc_l;
    for (int i = 0; i < options.runs; ++i) {
      kavren.Add(MustRun(update, options.dir));
      kavren_one_cpu.Add(MustRun(update, options.dir, {.one_cpu = true}));
      wc_l.Add(MustRun(wc, options.dir));
    }
    std::printf("board: %d areas, %zu lists read by UPDATE, %d entries each, %.1f MiB of lists\n",
                options.areas, lists.size(), options.lines, static_cast<double>(bytes) / (1 << 20));
    std::printf("%-24s %10s %10s %10s %10s\n", "program", "best ms", "median ms", "CPU ms", "peak KiB");
    Report("kavren UPDATE", kavren);
    Report("kavren UPDATE, one CPU", kavren_one_cpu);
    Report("wc -l", wc_l);
    std::printf("ratio to wc -l, best and median: kavren %.2f %.2f; on one CPU %.2f %.2f (%d runs each)\n",
                kavren.Best() / wc_l.Best(), kavren.Median().seconds / wc_l.Median().seconds,
                kavren_one_cpu.Best() / wc_l.Best(), kavren_one_cpu.Median().seconds / wc_l.Median().seconds,
                options.runs);
    fs::remove_all(options.dir);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "update_bench: %s\n", e.what());
    return 1;
  }
}
