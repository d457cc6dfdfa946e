#include "common/failure_exit.h"

#include <exception>

#include "common/warning.h"
#include "host/process.h"
#include "host/std_console.h"

namespace kav {

std::string CauseText(const FailureTexts& texts, const std::string& cause) {
  return cause + "; read " + texts.doc_path;
}

int RunFailureExit(const FailureTexts& texts, const std::string& cause, Console& console,
                   KeySource& keys) {
  console.Clear();
  console.SetColor(15);
  console.SetBackground(0);
  console.PrintLine(texts.message);
  console.PrintLine("");
  console.PrintLine(texts.read_doc);
  console.Flush();
  WriteCauseLine(texts.program, CauseText(texts, cause));
  keys.WaitKeyFor(kFailurePauseMs);
  return kFailureStatus;
}

namespace {
// The console is a display: output it could not write is one warning at
// the end, and the run's outcome stands.
int WarnOfLostOutput(StdConsole& console, int status) {
  console.Flush();
  if (const int error = console.lost_error()) Warn(SystemFailure("cannot write to", "standard output", error).what());
  return status;
}
}  // namespace

int RunProgram(const FailureTexts& texts, const std::function<void(Console&, KeySource&)>& body) {
  StdConsole console;
  StdKeyboard keys;
  try {
    body(console, keys);
    return WarnOfLostOutput(console, kSuccessStatus);
  } catch (const std::exception& e) {  // Failure, and what the library throws
    return WarnOfLostOutput(console, RunFailureExit(texts, e.what(), console, keys));
  }
}

}  // namespace kav
