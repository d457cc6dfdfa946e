// The progress line on both consoles: on a terminal its place, colours and
// text; in plain mode the same text and number with no byte of an escape
// sequence, one line per record.
#include "common/progress_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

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

// A pass's lines through ProgressEcho are the bytes of ShowProgress for
// each record in turn, across carries into a new digit, numbers that do not
// follow the last one, and more lines than one block holds.
struct EchoCase {
  const char* name;
  std::vector<uint64_t> numbers;
};

std::vector<uint64_t> Range(uint64_t first, uint64_t last) {
  std::vector<uint64_t> numbers;
  for (uint64_t n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

class ProgressEchoTest : public testing::TestWithParam<std::tuple<EchoCase, ConsoleMode>> {};

TEST_P(ProgressEchoTest, WritesWhatShowProgressWritesForEachRecord) {
  const auto& [echo_case, mode] = GetParam();
  test::StringSink expected_sink, sink;
  Console expected(expected_sink, mode), console(sink, mode);
  for (uint64_t n : echo_case.numbers) ShowProgress(expected, kLine, n);
  {
    ProgressEcho echo(console, kLine);
    for (uint64_t n : echo_case.numbers) echo.Show(n);
    echo.HandOn();
  }
  EXPECT_EQ(sink.bytes(), expected_sink.bytes());
}

const EchoCase kEchoCases[] = {
    {"FromOneAcrossTwoCarries", Range(1, 1001)},
    {"ManyBlocks", Range(1, 5000)},
    {"FromZero", {0, 1, 2}},
    {"NotInTurn", {5, 9, 10, 11, 10, 9, 99, 100, 7}},
    {"LongNumbers", {999999999999, 1000000000000, 1000000000001, 9223372036854775807u, 9223372036854775808u}},
};

INSTANTIATE_TEST_SUITE_P(Passes, ProgressEchoTest,
                         testing::Combine(testing::ValuesIn(kEchoCases),
                                          testing::Values(ConsoleMode::kTerminal, ConsoleMode::kPlain)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == ConsoleMode::kTerminal ? "Terminal" : "Plain");
                         });

// Lines of every length from well under 64 bytes to past 192, with numbers
// that grow by a digit on the way, so that a line crosses each size its
// copy into the block takes: every line still comes out whole and alone.
TEST(ProgressEchoTest, LinesOfEveryLengthAcrossTheCopySizes) {
  for (ConsoleMode mode : {ConsoleMode::kTerminal, ConsoleMode::kPlain}) {
    for (size_t length = 20; length <= 200; ++length) {
      const std::string text = std::string(length, 'p') + " # ";
      const ProgressLine line{11, 11, text};
      test::StringSink expected_sink, sink;
      Console expected(expected_sink, mode), console(sink, mode);
      const std::vector<uint64_t> numbers = {8, 9, 10, 11, 98, 99, 100, 101, 999, 1000, 5, 123456789012};
      for (uint64_t n : numbers) ShowProgress(expected, line, n);
      {
        ProgressEcho echo(console, line);
        for (uint64_t n : numbers) echo.Show(n);
        echo.HandOn();
      }
      ASSERT_EQ(sink.bytes(), expected_sink.bytes()) << "text of " << length << " bytes";
    }
  }
}

// A console whose output is thrown away gets no progress lines at all.
TEST(ProgressEchoTest, AConsoleThatDiscardsItsOutputGetsNoLines) {
  class Discarding final : public Console {
   public:
    explicit Discarding(ByteSink& sink) : Console(sink, ConsoleMode::kPlain) { set_discards_output(true); }
  };
  test::StringSink sink;
  Discarding console(sink);
  {
    ProgressEcho echo(console, kLine);
    for (uint64_t n = 1; n <= 5000; ++n) echo.Show(n);
    echo.HandOn();
  }
  EXPECT_EQ(sink.bytes(), "");
}

// Lines are gathered, not written one by one; a failure leaving the pass
// still hands on every line shown before it.
TEST(ProgressEchoTest, GathersLinesAndHandsThemOnWhenAFailurePasses) {
  test::StringSink sink;
  Console console(sink, ConsoleMode::kPlain);
  try {
    ProgressEcho echo(console, kLine);
    echo.Show(1);
    echo.Show(2);
    EXPECT_EQ(sink.bytes(), "");
    throw std::runtime_error("record 3 unreadable");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(sink.bytes(), "KAVREN processing FILE Area #  1  \nKAVREN processing FILE Area #  2  \n");
}

}  // namespace
}  // namespace kav
