/*
 * Gathers the outcomes of repeated runs and reduces them to the figures that PrintRow lays out
 * under PrintTableHead's columns. Add keeps each outcome and raises the peak as it goes, while
 * medians and bests are worked out anew from the stored runs at each call.
 */
#include "run_series.h"

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

// Sorts its own copy. For an even number it takes the mean of the middle two: 1, 2, 4, 9 gives 3.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

void RunSeries::Add(const Outcome& outcome) {
  runs_.push_back(outcome);
  peak_rss_kib_ = std::max(peak_rss_kib_, outcome.peak_rss_kib);
}

double RunSeries::BestSeconds() const {
  // 0 stands for "no run yet", so an empty series gives 0.
  double best = 0;
  for (const Outcome& o : runs_)
    if (best == 0 || o.seconds < best) best = o.seconds;
  return best;
}

double RunSeries::MedianSeconds() const {
  std::vector<double> values;
  for (const Outcome& o : runs_) values.push_back(o.seconds);
  return Median(values);
}

double RunSeries::MedianCpuSeconds() const {
  std::vector<double> values;
  for (const Outcome& o : runs_) values.push_back(o.cpu_seconds);
  return Median(values);
}

void PrintTableHead() {
  std::printf("%-34s %10s %10s %10s %10s %7s %7s %6s %10s %10s\n", "run", "median ms", "best ms", "cpu ms",
              "floor ms", "ratio", "best", "goal", "peak KiB", "floor KiB");
}

// Only the ratio of the medians is held to the goal; that of the bests is just shown. The floor
// needs at least one run, since its times are the divisors.
void PrintRow(const RunSeries& program, const RunSeries& floor, double goal) {
  const double ratio = program.MedianSeconds() / floor.MedianSeconds();
  const double best_ratio = program.BestSeconds() / floor.BestSeconds();
  std::printf("%-34s %10.2f %10.2f %10.2f %10.2f %6.2fx %6.2fx %5.1fx %10ld %10ld%s\n", program.label().c_str(),
              program.MedianSeconds() * 1000, program.BestSeconds() * 1000, program.MedianCpuSeconds() * 1000,
              floor.MedianSeconds() * 1000, ratio, best_ratio, goal, program.PeakRssKib(), floor.PeakRssKib(),
              ratio <= goal ? "" : "  (over the goal)");
  std::fflush(stdout);
}

}  // namespace bench
