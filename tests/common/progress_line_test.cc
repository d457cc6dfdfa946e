// The progress line on both consoles: on a terminal its place, colours and
// text; in plain mode the same text and number with no byte of an escape
// sequence, one line per record.
#include "common/progress_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "host/console.h"
#include "support/ansi_bytes.h"
#include "support/string_sink.h"

namespace kav {
namespace {

struct ProgressCase {
  uint64_t n;
  std::string terminal;  // the whole line on a terminal
  std::string plain;     // the same line in plain mode
};

void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.n; }

class ProgressLineTest : public testing::TestWithParam<ProgressCase> {};

constexpr ProgressLine kLine{11, 11, "KAVREN processing FILE Area # "};

TEST_P(ProgressLineTest, TerminalPlacesAndColoursTheLine) {
  test::StringSink sink;
  Console console(sink, ConsoleMode::kTerminal);
  ShowProgress(console, kLine, GetParam().n);
  EXPECT_EQ(sink.bytes(), GetParam().terminal);
}

TEST_P(ProgressLineTest, PlainModeWritesOnlyTheTextAndTheNumber) {
  test::StringSink sink;
  Console console(sink, ConsoleMode::kPlain);
  ShowProgress(console, kLine, GetParam().n);
  EXPECT_EQ(sink.bytes(), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ProgressLineTest,
    testing::Values(
        ProgressCase{1, ESC "[11;11H" ESC "[34mKAVREN processing FILE Area # " ESC "[36m 1  \n",
                     "KAVREN processing FILE Area #  1  \n"},
        ProgressCase{100000, ESC "[11;11H" ESC "[34mKAVREN processing FILE Area # " ESC "[36m 100000  \n",
                     "KAVREN processing FILE Area #  100000  \n"},
        ProgressCase{uint64_t{std::numeric_limits<int64_t>::max()},
                     ESC "[11;11H" ESC "[34mKAVREN processing FILE Area # " ESC "[36m 9223372036854775807  \n",
                     "KAVREN processing FILE Area #  9223372036854775807  \n"}));

}  // namespace
}  // namespace kav
