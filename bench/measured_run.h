// One run of a program for the benchmarks: started directly (never through
// a shell) in a directory, with a clean environment, standard input and
// output on /dev/null, and timed: wall time, CPU time and peak memory.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Outcome {
  int status = -1;          // exit status, or 128 + signal
  double seconds = 0;       // wall time
  double cpu_seconds = 0;   // user and system time of the program
  long peak_rss_kib = 0;
};

struct RunOptions {
  bool show_errors = false;  // standard error to the bench's own, else /dev/null
  int cpus = 0;              // held to the first `cpus` CPUs it may use; 0: all of them
};

Outcome RunMeasured(const std::vector<std::string>& argv, const std::string& cwd, RunOptions options = {});

// The same, throwing when the program does not end with status 0.
Outcome MustRun(const std::vector<std::string>& argv, const std::string& cwd, RunOptions options = {});

}  // namespace bench
