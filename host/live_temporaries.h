// The run's live temporary files, in one registry that a signal handler may
// read: a temporary is entered as soon as it is created and taken out once it
// is renamed into place or removed. On SIGTERM, SIGHUP or SIGINT every entry
// still there is unlinked before the program ends (host/signal_end.h).
#pragma once

#include <string>

namespace kav {

inline constexpr int kLiveTemporarySlots = 32;

// Enters `path` (relative to the working directory, or absolute) and
// returns its slot. Installs the signal ending on first use. Throws Failure
// when every slot is taken or the path is too long to keep.
int EnterLiveTemporary(const std::string& path);

// Takes the entry out; the file itself is left alone.
void LeaveLiveTemporary(int slot);

// Unlinks every live temporary. Async-signal-safe.
void RemoveLiveTemporaries();

// How many are live (for tests).
int LiveTemporaryCount();

}  // namespace kav
