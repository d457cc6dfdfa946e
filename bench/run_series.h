// The runs of one program in a benchmark, and the figures of the table:
// best and median wall time, median CPU time, peak RSS, and the ratio of
// one series to the floor it is held against.
#pragma once

#include <string>
#include <vector>

#include "measured_run.h"

namespace bench {

class RunSeries {
 public:
  explicit RunSeries(std::string label) : label_(std::move(label)) {}

  void Add(const Outcome& outcome);

  const std::string& label() const { return label_; }
  double BestSeconds() const;
  double MedianSeconds() const;
  double MedianCpuSeconds() const;
  long PeakRssKib() const { return peak_rss_kib_; }

 private:
  std::string label_;
  std::vector<Outcome> runs_;
  long peak_rss_kib_ = 0;
};

// Prints the table's head, then one row per program against its floor:
// its median and best, the floor's median, the ratio of the medians (and of
// the bests), both peak RSS figures, and the goal the ratio is held to.
void PrintTableHead();
void PrintRow(const RunSeries& program, const RunSeries& floor, double goal);

}  // namespace bench
