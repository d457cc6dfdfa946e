// A console in memory that remembers what had been flushed when it last
// flushed, for showing that a prompt is out before the program waits.
#pragma once

#include <string>

#include "host/console.h"
#include "support/string_sink.h"

namespace kav::test {

class RecordingConsole final : public Console {
 public:
  explicit RecordingConsole(ConsoleMode mode) : Console(sink_, mode) {}
  void Flush() override { flushed = sink_.bytes(); }
  const std::string& text() const { return sink_.bytes(); }
  std::string flushed;

 private:
  StringSink sink_;
};

}  // namespace kav::test
