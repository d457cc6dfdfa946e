/*
 * Counts the CPUs in the affinity mask, with the hardware count as fallback.
 */
#include "host/cpu_count.h"

#include <sched.h>

#include <thread>

namespace kav {

unsigned UsableCpuCount() {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  if (::sched_getaffinity(0, sizeof cpus, &cpus) == 0) {
    const int count = CPU_COUNT(&cpus);
    if (count > 0) return static_cast<unsigned>(count);
  }
  const unsigned machine = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the count is unknown.
  return machine > 0 ? machine : 1;
}

}  // namespace kav
