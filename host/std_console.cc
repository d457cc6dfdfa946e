#include "host/std_console.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/file_status.h"
#include "host/signal_end.h"

namespace kav {

ConsoleMode StdConsole::DetectMode() {
  return ::isatty(1) ? ConsoleMode::kTerminal : ConsoleMode::kPlain;
}

// Standard output is /dev/null: the same character device.
bool StdConsole::WritesToNullDevice() {
  const FileStatus out = StatusOfDescriptor(1);
  if (out.kind != FileKind::kOther || !S_ISCHR(out.mode)) return false;
  const FileStatus null = StatusOf("/dev/null");
  return null.kind == FileKind::kOther && S_ISCHR(null.mode) && null.special_device == out.special_device;
}

// The base keeps a reference to sink_, which is built right after it and
// first used in the body or later. SIGPIPE is ignored from here on: a
// console on a pipe whose reader has gone then gets EPIPE, which Flush
// ignores, instead of the signal ending the run with its screens half
// written. On a terminal, an end by a signal resets the colours as the
// normal end does, so the shell is not left in the run's last colour.
StdConsole::StdConsole() : Console(sink_, DetectMode()) {
  if (mode() == ConsoleMode::kPlain) set_discards_output(WritesToNullDevice());
  ::signal(SIGPIPE, SIG_IGN);
  if (mode() == ConsoleMode::kTerminal) {
    SetSignalEndColourReset(1);
    InstallSignalEnd();
  }
}

StdConsole::~StdConsole() {
  if (mode() == ConsoleMode::kTerminal) ResetMode();
  sink_.Flush();
  SetSignalEndColourReset(-1);
}

}  // namespace kav
