// lists_bench: how fast the list runs are and what they cost the system, on
// synthetic boards of many conferences and areas.
//
//   lists_bench [--sizes N,N,...] [--runs N] [--lines N]
//
// For each size N it builds a board of N conferences and N areas with the
// board builder, fills both caches with `kavren UPDATE`, then runs a caller
// run (`kavren`, a remote caller, stdin from /dev/null, stdout to
// /dev/null) and a level run (`krlv 20`) several times each. It reports the
// median wall time and CPU time (user and system, steadier than wall time on
// a busy machine), the peak resident set size (from wait4), the screen
// bytes written, and, when strace is installed, the write(2) calls to the
// list files and in all, per KiB of screen. Programs are started directly,
// never through a shell.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "measured_run.h"

namespace {

namespace fs = std::filesystem;
using bench::MustRun;
using bench::Outcome;
using bench::RunMeasured;

constexpr const char* kStrace = "/usr/bin/strace";

struct WriteCount {
  long screens = 0;  // write(2) calls on files in the screen directory
  long all = 0;
};

// Counts the write(2) calls of one run under strace; -y names each
// descriptor's file, so the writes to the list files can be told apart.
WriteCount CountWrites(const std::vector<std::string>& argv, const std::string& cwd, const std::string& screens) {
  const std::string log = cwd + "/strace.log";
  std::vector<std::string> traced = {kStrace, "-f", "-qq", "-y", "-s", "0", "-e", "trace=write", "-o", log};
  traced.insert(traced.end(), argv.begin(), argv.end());
  MustRun(traced, cwd, {.show_errors = true});
  WriteCount count;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    const size_t at = line.find("write(");
    if (at == std::string::npos) continue;
    ++count.all;
    const size_t open = line.find('<', at);
    if (open != std::string::npos && line.compare(open + 1, screens.size(), screens) == 0) ++count.screens;
  }
  fs::remove(log);
  return count;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

uintmax_t ScreenBytes(const std::string& screens) {
  uintmax_t total = 0;
  for (const auto& entry : fs::directory_iterator(screens))
    if (entry.is_regular_file()) total += entry.file_size();
  return total;
}

struct Options {
  std::vector<int> sizes = {1000, 10000};
  int runs = 7;
  int lines = 40;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--runs") {
      options.runs = std::max(1, std::atoi(value.c_str()));
    } else if (option == "--lines") {
      options.lines = std::max(0, std::atoi(value.c_str()));
    } else if (option == "--sizes") {
      options.sizes.clear();
      for (size_t at = 0; at < value.size();) {
        const size_t comma = value.find(',', at);
        options.sizes.push_back(std::atoi(value.substr(at, comma - at).c_str()));
        at = comma == std::string::npos ? value.size() : comma + 1;
      }
    } else {
      throw std::runtime_error("unknown option " + option);
    }
  }
  if (argc % 2 == 0) throw std::runtime_error("usage: lists_bench [--sizes N,N,...] [--runs N] [--lines N]");
  return options;
}

struct Program {
  const char* label;
  std::vector<std::string> argv;
};

void Measure(const Program& program, int size, const std::string& board, const Options& options) {
  const std::string screens = board + "/C/TRIBBS/SCREENS";
  std::vector<double> times, cpu_times;
  long peak = 0;
  for (int i = 0; i < options.runs; ++i) {
    const Outcome outcome = RunMeasured(program.argv, board);
    if (outcome.status != 0) throw std::runtime_error(std::string(program.label) + " failed");
    times.push_back(outcome.seconds);
    cpu_times.push_back(outcome.cpu_seconds);
    peak = std::max(peak, outcome.peak_rss_kib);
  }
  const double screen_kib = static_cast<double>(ScreenBytes(screens)) / 1024;
  std::printf("%8d  %-10s %10.1f %8.1f %8ld %12.0f", size, program.label, Median(times) * 1000,
              Median(cpu_times) * 1000, peak, screen_kib);
  if (::access(kStrace, X_OK) == 0) {
    const WriteCount writes = CountWrites(program.argv, board, screens);
    std::printf(" %10ld %10ld %10.3f %10.3f\n", writes.screens, writes.all, writes.screens / screen_kib,
                writes.all / screen_kib);
  } else {
    std::printf("   (strace not installed: no write counts)\n");
  }
  std::fflush(stdout);
}

void BenchSize(int size, const Options& options) {
  std::string board = (fs::temp_directory_path() / ("lists-bench-" + std::to_string(size) + "-XXXXXX")).string();
  if (::mkdtemp(board.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  const auto built = std::chrono::steady_clock::now();
  MustRun({MKBOARD_BIN, "--synthetic", "--conferences", std::to_string(size), "--areas", std::to_string(size),
           "--lines", std::to_string(options.lines), board},
          ".", {.show_errors = true});
  const Outcome update = RunMeasured({KAVREN_BIN, "UPDATE"}, board);
  if (update.status != 0) throw std::runtime_error("kavren UPDATE failed");
  std::printf("%8d  board built in %.1f s, caches filled by kavren UPDATE in %.1f s\n", size,
               std::chrono::duration<double>(std::chrono::steady_clock::now() - built).count() - update.seconds,
               update.seconds);
  Measure({"kavren", {KAVREN_BIN}}, size, board, options);
  Measure({"krlv 20", {KRLV_BIN, "20"}}, size, board, options);
  fs::remove_all(board);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ParseOptions(argc, argv);
    std::printf("%8s  %-10s %10s %8s %8s %12s %10s %10s %10s %10s\n", "records", "program", "median ms", "cpu ms",
                "peak KiB",
                "screen KiB", "wr screens", "wr all", "scr wr/KiB", "all wr/KiB");
    for (int size : options.sizes) BenchSize(size, options);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lists_bench: %s\n", e.what());
    return 1;
  }
}
