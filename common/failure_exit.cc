#include "common/failure_exit.h"

#include "host/process.h"

namespace kav {

int RunFailureExit(const FailureTexts& texts, const std::string& cause, Console& console,
                   KeySource& keys) {
  console.Clear();
  console.SetColor(15);
  console.SetBackground(0);
  console.PrintLine(texts.message);
  console.PrintLine("");
  console.PrintLine(texts.read_doc);
  console.Flush();
  WriteCauseLine(texts.program, cause);
  keys.WaitKeyFor(kFailurePauseMs);
  return kFailureStatus;
}

}  // namespace kav
