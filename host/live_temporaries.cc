#include "host/live_temporaries.h"

#include <unistd.h>

#include <atomic>
#include <cstring>

#include "host/failure.h"
#include "host/signal_end.h"

namespace kav {

namespace {

constexpr size_t kPathCapacity = 4096;

// A slot is free (0), being filled or emptied by its owner (1), or live (2).
// Only a live slot is read by the handler, so it never sees half a path.
// The states lie apart from the paths, so that a run touches the memory of
// the slots it uses only.
std::atomic<int> g_states[kLiveTemporarySlots];
char g_paths[kLiveTemporarySlots][kPathCapacity];

static_assert(std::atomic<int>::is_always_lock_free);

}  // namespace

int EnterLiveTemporary(const std::string& path) {
  if (path.size() >= kPathCapacity) throw Failure("cannot create", path, "path too long for a temporary file");
  InstallSignalEnd();
  for (int i = 0; i < kLiveTemporarySlots; ++i) {
    int expected = 0;
    if (!g_states[i].compare_exchange_strong(expected, 1)) continue;
    std::memcpy(g_paths[i], path.c_str(), path.size() + 1);
    g_states[i].store(2);
    return i;
  }
  throw Failure("cannot create", path, "too many temporary files at once");
}

void LeaveLiveTemporary(int slot) {
  if (slot < 0 || slot >= kLiveTemporarySlots) return;
  g_states[slot].store(0);
}

void RemoveLiveTemporaries() {
  for (int i = 0; i < kLiveTemporarySlots; ++i) {
    int expected = 2;
    if (g_states[i].compare_exchange_strong(expected, 1)) ::unlink(g_paths[i]);
  }
}

int LiveTemporaryCount() {
  int live = 0;
  for (const std::atomic<int>& state : g_states) live += state.load() == 2;
  return live;
}

}  // namespace kav
