/*
 * Answers both vector questions from one probe, made at the first question and kept. Each early
 * return in the probe leaves both flags false, as does a build for another processor family.
 */
#include "common/cpu_features.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include <cstdint>

namespace kav {

namespace {

struct Features {
  bool avx2 = false;
  bool avx512bw = false;
};

#if defined(__x86_64__) || defined(__i386__)
// The register state the operating system saves and restores (XCR0).
uint64_t SavedState() {
  uint32_t low = 0, high = 0;
  __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return (uint64_t{high} << 32) | low;
}

Features Ask() {
  Features features;
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return features;
  const bool saves_state = (ecx & bit_OSXSAVE) != 0, avx = (ecx & bit_AVX) != 0;
  // XGETBV is an invalid instruction unless the system has enabled OSXSAVE, so this test must come
  // before SavedState().
  if (!saves_state || !avx) return features;
  const uint64_t state = SavedState();
  constexpr uint64_t kVectorState = 0x6;  // SSE and AVX registers
  constexpr uint64_t kWideState = 0xe0;   // opmask and the upper ZMM registers
  // Both bits are needed: a state of 0x3 masks to 0x2, not 0x6, and counts as no AVX.
  if ((state & kVectorState) != kVectorState) return features;
  if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) return features;
  features.avx2 = (ebx & bit_AVX2) != 0;
  features.avx512bw = (ebx & bit_AVX512F) != 0 && (ebx & bit_AVX512BW) != 0 && (state & kWideState) == kWideState;
  return features;
}
#else
Features Ask() { return {}; }
#endif

const Features& Asked() {
  static const Features features = Ask();
  return features;
}

}  // namespace

bool CpuHasAvx2() { return Asked().avx2; }

bool CpuHasAvx512() { return Asked().avx512bw; }

}  // namespace kav
