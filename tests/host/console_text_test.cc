// What a file's text may do to the sysop's console, a warning and a cause
// line: control bytes show as '?' on a terminal, and a quoted text stops at
// 200 bytes.
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "host/console.h"
#include "host/failure.h"
#include "host/quoted_file_text.h"
#include "support/captured_console.h"
#include "support/stream_on_a_terminal.h"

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

struct QuoteCase {
  const char* name;
  std::string text;
  std::string on_terminal, elsewhere;
};

const QuoteCase kQuoteCases[] = {
    {"Plain", "C:\\TRIBBS\\MCONF.DAT", "C:\\TRIBBS\\MCONF.DAT", "C:\\TRIBBS\\MCONF.DAT"},
    {"TitleSequence", "A\x1b]0;owned\x07Z", "A?]0;owned?Z", "A\x1b]0;owned\x07Z"},
    {"LineEndsAndDelete", "a\r\nb\x7f", "a??b?", "a\r\nb\x7f"},
    {"Cp437Kept", "\xc4\xcd\xb0", "\xc4\xcd\xb0", "\xc4\xcd\xb0"},
    {"TwoHundredBytesWhole", std::string(200, 'x'), std::string(200, 'x'), std::string(200, 'x')},
    {"LongerCut", std::string(201, 'x'), std::string(200, 'x') + "...", std::string(200, 'x') + "..."},
    // The cut comes first: what lies beyond it is not shown at all.
    {"FiveThousandBytesWithABell", std::string(199, 'x') + "\x1b" + std::string(4800, '\x07'),
     std::string(199, 'x') + "?...", std::string(199, 'x') + "\x1b..."},
};

class QuotedFileTextTest : public testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedFileTextTest, CutsAt200AndMasksControlBytesOnlyOnATerminal) {
  const QuoteCase& c = GetParam();
  for (const auto& [target, fd] : {std::pair{QuoteTarget::kStandardError, 2}, {QuoteTarget::kStandardOutput, 1}}) {
    EXPECT_EQ(QuotedFileText(c.text, target), c.elsewhere) << fd;
    const test::StreamOnATerminal terminal(fd);
    EXPECT_EQ(QuotedFileText(c.text, target), c.on_terminal) << fd;
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, QuotedFileTextTest, testing::ValuesIn(kQuoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the stream the line goes to counts: a terminal on standard output
// does not mask a text quoted for standard error (a log).
TEST(QuotedFileText, AsksTheStreamItIsFor) {
  const test::StreamOnATerminal terminal(1);
  EXPECT_EQ(QuotedFileText("a\x1b" "b"), "a\x1b" "b");
  EXPECT_EQ(QuotedFileText("a\x1b" "b", QuoteTarget::kStandardOutput), "a?b");
}

// A failure's path and detail are quoted for standard error, where the
// cause line goes.
TEST(FailureText, QuotesItsTextsForStandardError) {
  const std::string path = "/b/\x1b]0;owned\x07" + std::string(5000, 'p');
  EXPECT_EQ(std::string(Failure("cannot open", path, "").what()).size(), 12u + 200 + 3);
  const test::StreamOnATerminal terminal(2);
  const Failure failure("cannot open", path, "bad\x1b[6n");
  EXPECT_EQ(std::string(failure.what()), "cannot open /b/?]0;owned?" + std::string(187, 'p') + "...: bad?[6n");
  EXPECT_EQ(failure.detail(), "bad?[6n");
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
