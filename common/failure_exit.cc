#include "common/failure_exit.h"

#include <exception>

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

int RunProgram(const FailureTexts& texts, const std::function<void(Console&, KeySource&)>& body) {
  StdConsole console;
  StdKeyboard keys;
  try {
    body(console, keys);
    return 0;
  } catch (const std::exception& e) {  // Failure, and what the library throws
    return RunFailureExit(texts, e.what(), console, keys);
  }
}

}  // namespace kav
