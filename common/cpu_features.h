// Which vector instructions this CPU and its operating system let the
// field scan use. Asked of the CPU the first time a scan needs to know, not
// at start-up: under a virtual machine every CPUID query traps to the host,
// and a run that never scans (a logon) should not pay for them.
#pragma once

namespace kav {

// True when this CPU can run the AVX2 scan.
bool CpuHasAvx2();

// True when this CPU can run the AVX-512BW scan.
bool CpuHasAvx512();

}  // namespace kav
