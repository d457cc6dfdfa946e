// The program's console on standard output, its mode chosen by whether
// standard output is a terminal. Making it ignores SIGPIPE for the program,
// so a closed pipe on standard output never ends a run.
#pragma once

#include <string>

#include "host/console.h"

namespace kav {

// Buffered writer to a file descriptor; write errors on the console are
// ignored (a closed pipe must not turn a good run into a failure).
class FdSink final : public ByteSink {
 public:
  explicit FdSink(int fd) : fd_(fd) {}
  ~FdSink() override { Flush(); }
  void Write(std::string_view bytes) override;
  void Flush();

 private:
  int fd_;
  std::string buffer_;
};

class StdConsole final : public Console {
 public:
  StdConsole();
  ~StdConsole() override;
  void Flush() override { sink_.Flush(); }

 private:
  static ConsoleMode DetectMode();
  FdSink sink_{1};
};

}  // namespace kav
