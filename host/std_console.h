// The program's console on standard output, its mode chosen by whether
// standard output is a terminal. Making it ignores SIGPIPE for the program,
// so a closed pipe on standard output never ends a run.
#pragma once

#include "host/console.h"
#include "host/output_file.h"

namespace kav {

class StdConsole final : public Console {
 public:
  StdConsole();
  ~StdConsole() override;
  void Flush() override { sink_.Flush(); }
  // The errno of the first console write that failed, 0 while none has.
  int lost_error() const { return sink_.lost_error(); }

 private:
  static ConsoleMode DetectMode();
  static bool WritesToNullDevice();
  // Write errors on the console are ignored: a closed pipe must not turn a
  // good run into a failure.
  OutputFile sink_{1, "standard output", OutputFile::WriteErrors::kIgnore};
};

}  // namespace kav
