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
struct Slot {
  std::atomic<int> state{0};
  char path[kPathCapacity];
};

Slot g_slots[kLiveTemporarySlots];

static_assert(std::atomic<int>::is_always_lock_free);

}  // namespace

int EnterLiveTemporary(const std::string& path) {
  if (path.size() >= kPathCapacity) throw Failure("cannot create", path, "path too long for a temporary file");
  InstallSignalEnd();
  for (int i = 0; i < kLiveTemporarySlots; ++i) {
    int expected = 0;
    if (!g_slots[i].state.compare_exchange_strong(expected, 1)) continue;
    std::memcpy(g_slots[i].path, path.c_str(), path.size() + 1);
    g_slots[i].state.store(2);
    return i;
  }
  throw Failure("cannot create", path, "too many temporary files at once");
}

void LeaveLiveTemporary(int slot) {
  if (slot < 0 || slot >= kLiveTemporarySlots) return;
  g_slots[slot].state.store(0);
}

void RemoveLiveTemporaries() {
  for (Slot& slot : g_slots) {
    int expected = 2;
    if (slot.state.compare_exchange_strong(expected, 1)) ::unlink(slot.path);
  }
}

int LiveTemporaryCount() {
  int live = 0;
  for (const Slot& slot : g_slots) live += slot.state.load() == 2;
  return live;
}

}  // namespace kav
