#include "host/std_console.h"

#include <signal.h>
#include <unistd.h>


namespace kav {

ConsoleMode StdConsole::DetectMode() {
  return ::isatty(1) ? ConsoleMode::kTerminal : ConsoleMode::kPlain;
}

// The base keeps a reference to sink_, which is built right after it and
// first used in the body or later. SIGPIPE is ignored from here on: a
// console on a pipe whose reader has gone then gets EPIPE, which Flush
// ignores, instead of the signal ending the run with its screens half
// written.
StdConsole::StdConsole() : Console(sink_, DetectMode()) { ::signal(SIGPIPE, SIG_IGN); }

StdConsole::~StdConsole() {
  if (mode() == ConsoleMode::kTerminal) ResetMode();
  sink_.Flush();
}

}  // namespace kav
