#include "host/signal_end.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>

#include "host/descriptor.h"
#include "host/live_temporaries.h"

namespace kav {

namespace {

constexpr std::array<int, 4> kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr char kColourReset[] = "\x1b[0m";

std::atomic<void (*)()> g_restore{nullptr};
std::atomic<int> g_colour_fd{-1};
std::atomic<bool> g_installed{false};

// What every end by a signal does before the program goes: the live
// temporaries removed, the colours reset, the terminal restored.
void TidyUp() {
  RemoveLiveTemporaries();
  if (const int fd = g_colour_fd.load(); fd >= 0) {
    WriteAll(fd, std::string_view(kColourReset, sizeof kColourReset - 1));
  }
  if (void (*restore)() = g_restore.load()) restore();
}

void OnEndSignal(int sig) {
  const int saved_errno = errno;
  TidyUp();
  errno = saved_errno;
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

bool IsIgnored(int sig) {
  struct sigaction now {};
  return ::sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

}  // namespace

void InstallSignalEnd() {
  if (g_installed.exchange(true)) return;
  struct sigaction sa {};
  sa.sa_handler = OnEndSignal;
  sigemptyset(&sa.sa_mask);
  // While one of them is handled, the others wait: the handler runs once.
  for (int sig : kEndingSignals) sigaddset(&sa.sa_mask, sig);
  for (int sig : kEndingSignals) {
    struct sigaction old {};
    // A signal the program was started with ignored stays ignored, as a
    // shell's background job and nohup expect.
    if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    ::sigaction(sig, &sa, nullptr);
  }
}

void EndBySignal(int sig) {
  if (!IsIgnored(sig)) {
    // The handler tidies up and ends the program by the signal.
    InstallSignalEnd();
    ::raise(sig);
  }
  TidyUp();
  ::_exit(128 + sig);
}

void SetSignalEndRestore(void (*restore)()) { g_restore.store(restore); }

void SetSignalEndColourReset(int fd) { g_colour_fd.store(fd); }

}  // namespace kav
