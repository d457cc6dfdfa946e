// How many CPUs this process may run on.
#pragma once

namespace kav {

// The CPUs in the process's affinity mask (what `taskset` or a cgroup's
// cpuset allows), at least 1; the machine's count when the mask cannot be
// read.
unsigned UsableCpuCount();

}  // namespace kav
