/*
 * Wraps two system clocks as plain integers.
 */
#include "host/clock.h"

#include <time.h>

namespace kav {

long long MonotonicMs() {
  struct timespec ts;
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  // 2 s and 345678901 ns give 2345; the part below a millisecond is dropped.
  return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

long long WallClockSeconds() { return static_cast<long long>(::time(nullptr)); }

}  // namespace kav
