#include "host/signal_end.h"

#include <signal.h>

#include <atomic>

#include "host/live_temporaries.h"

namespace kav {

namespace {

std::atomic<void (*)()> g_restore{nullptr};
std::atomic<bool> g_installed{false};

void OnEndSignal(int sig) {
  RemoveLiveTemporaries();
  if (void (*restore)() = g_restore.load()) restore();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

}  // namespace

void InstallSignalEnd() {
  if (g_installed.exchange(true)) return;
  struct sigaction sa {};
  sa.sa_handler = OnEndSignal;
  sigemptyset(&sa.sa_mask);
  // While one of them is handled, the other two wait: the handler runs once.
  sigaddset(&sa.sa_mask, SIGINT);
  sigaddset(&sa.sa_mask, SIGTERM);
  sigaddset(&sa.sa_mask, SIGHUP);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    // A signal the program was started with ignored stays ignored, as a
    // shell's background job expects of SIGINT.
    if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    ::sigaction(sig, &sa, nullptr);
  }
}

void SetSignalEndRestore(void (*restore)()) { g_restore.store(restore); }

}  // namespace kav
