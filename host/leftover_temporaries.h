// What killed runs leave behind: the programs' temporaries
// (".kavren-XXXXXX.tmp", host/temporary_file.h) that no live run holds. A
// live run holds an flock on each of its temporaries from its creation to
// its rename or removal, so one that no run holds and that has not been
// written for a minute was left by a run that could not clean up (SIGKILL,
// the OOM killer, a power cut). The next run that makes a temporary in that
// directory removes them first. The minute spares a temporary that a live
// run has just created and not yet locked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

inline constexpr int64_t kLeftoverAgeNs = 60LL * 1'000'000'000;

// The name of a temporary whose unique part is `unique`: ".kavren-", it,
// ".tmp".
std::string TemporaryName(std::string_view unique);

// True for a name of the temporaries' shape: ".kavren-", any text, ".tmp".
bool IsTemporaryName(std::string_view name);

// What a look at one temporary found.
struct FoundTemporary {
  std::string name;
  uint64_t size = 0;
  bool leftover = false;  // no run holds it and it is older than a minute
};

// The regular files of the temporaries' shape in `dir`, reached without
// following a link (a link of that name is no temporary and is left alone),
// in byte order of the names. Nothing is removed.
std::vector<FoundTemporary> FindTemporaries(const std::string& dir);

// Removes the leftovers in `dir` the first time it is asked for that
// directory in a run; later calls return at once. Takes the names from the
// run's earlier read of the directory when there was one, else reads it.
// Never fails: a leftover that cannot be removed waits for a later run.
void RemoveLeftoverTemporaries(const std::string& dir);

// Forgets which directories were read and cleared, and what the run knows
// of their names (for tests, which play several runs in one process).
void ForgetLeftoverSweeps();

}  // namespace kav
