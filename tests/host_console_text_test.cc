// What a file's text may do to the sysop's console and to a cause line:
// control bytes show as '?' on a terminal, and a quoted text stops at 200
// bytes.
#include <string>

#include <gtest/gtest.h>

#include "host/console.h"
#include "host/failure.h"
#include "support/captured_console.h"

namespace kav {
namespace {

TEST(ConsoleFileText, ControlBytesShowAsQuestionMarksOnATerminalOnly) {
  using namespace std::string_literals;
  const std::string name = "Ev\x1b]0;owned\x07il\0\x7f\x9b\x81x"s;
  test::CapturedConsole terminal(ConsoleMode::kTerminal), plain(ConsoleMode::kPlain);
  terminal.console.PrintFileText(name);
  plain.console.PrintFileText(name);
  // CP437 letters above 127 stay: 0x81 is u-umlaut, 0x9b the cent sign.
  EXPECT_EQ(terminal.out(), "Ev?]0;owned?il??\x9b\x81x");
  EXPECT_EQ(plain.out(), name);
}

TEST(FailureText, QuotedTextsStopAt200Bytes) {
  const std::string long_path(5000, 'p'), long_reason(300, 'r');
  const Failure failure("cannot open", long_path, long_reason);
  EXPECT_EQ(std::string(failure.what()),
            "cannot open " + std::string(200, 'p') + "...: " + std::string(200, 'r') + "...");
  EXPECT_EQ(failure.detail(), std::string(200, 'r') + "...");
  const std::string exact(200, 'e');
  EXPECT_EQ(std::string(Failure("cannot open", exact, "").what()), "cannot open " + exact);
}

}  // namespace
}  // namespace kav
