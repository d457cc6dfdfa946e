// A console whose output stays in memory.
#pragma once

#include <string>

#include "host/console.h"
#include "support/string_sink.h"

namespace kav::test {

struct CapturedConsole {
  explicit CapturedConsole(ConsoleMode mode = ConsoleMode::kPlain) : console(sink, mode) {}
  const std::string& out() const { return sink.bytes(); }

  StringSink sink;
  Console console;
};

}  // namespace kav::test
