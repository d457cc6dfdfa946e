// TRIBBS.SYS: the line ends the reader accepts, the five values it keeps,
// the numbers it reads from them, and a missing file or directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "common/drop_file.h"
#include "common/item_reader.h"
#include "host/failure.h"
#include "support/captured_console.h"
#include "support/expect_failure.h"
#include "support/file_stamp.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

using namespace std::string_literals;

// Thirteen drop file lines: the five kept ones and filler for the others.
std::vector<std::string> DropLines(const std::string& user, const std::string& name, const std::string& level,
                                   const std::string& port, const std::string& rate) {
  std::vector<std::string> lines = {user, name, "PASSWORD", level};
  for (int line = 5; line <= 11; ++line) lines.push_back("line " + std::to_string(line));
  lines.push_back(port);
  lines.push_back(rate);
  return lines;
}

std::string Join(const std::vector<std::string>& lines, const std::string& line_end, bool final_end = true) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    if (i + 1 < lines.size() || final_end) text += line_end;
  }
  return text;
}

struct DropCase {
  const char* name;
  std::string file;
  float user;
  std::string user_name;
  float level, port, rate;
};

class ReadCallerInfoTest : public testing::TestWithParam<DropCase> {};

TEST_P(ReadCallerInfoTest, KeepsLinesOneTwoFourTwelveAndThirteen) {
  const DropCase& c = GetParam();
  test::TempDir dir;
  test::WriteFile(dir / "TRIBBS.SYS", c.file);
  const CallerInfo info = ReadCallerInfo(dir / "TRIBBS.SYS");
  EXPECT_EQ(info.user_record_number, c.user);
  EXPECT_EQ(info.user_name, c.user_name);
  EXPECT_EQ(info.security_level, c.level);
  EXPECT_EQ(info.com_port, c.port);
  EXPECT_EQ(info.connect_rate, c.rate);
}

const std::vector<std::string> kCaller = DropLines("17", "JOHN DOE", "30", "2", "28800");

INSTANTIATE_TEST_SUITE_P(
    Files, ReadCallerInfoTest,
    testing::Values(
        DropCase{"CrLf", Join(kCaller, "\r\n"), 17, "JOHN DOE", 30, 2, 28800},
        DropCase{"LfCr", Join(kCaller, "\n\r"), 17, "JOHN DOE", 30, 2, 28800},
        DropCase{"CrOnly", Join(kCaller, "\r"), 17, "JOHN DOE", 30, 2, 28800},
        DropCase{"NoFinalCr", Join(kCaller, "\r\n", false), 17, "JOHN DOE", 30, 2, 28800},
        DropCase{"LfOnly", Join(kCaller, "\n"), 17, "JOHN DOE", 30, 2, 28800},
        DropCase{"LfOnlyNoFinalLf", Join(kCaller, "\n", false), 17, "JOHN DOE", 30, 2, 28800},
        DropCase{"MixedLineEnds",
                 "17\r\nJOHN DOE\nPASSWORD\r30\n\r5\r\n6\n7\n8\n9\n10\n11\r\n2\n28800\r\n", 17, "JOHN DOE", 30, 2,
                 28800},
        DropCase{"TrailingBlanksKept", Join(DropLines("1", "  JOHN DOE   ", "30", "1", "2400"), "\r\n"), 1,
                 "  JOHN DOE   ", 30, 1, 2400},
        DropCase{"ControlBytesKept", Join(DropLines("1", "A\x1a" "B\tC", "30", "1", "2400"), "\r\n"), 1,
                 "A\x1a" "B\tC", 30, 1, 2400},
        // A LF inside a CR LF file ends a line there, so the lines after it
        // move down by one.
        DropCase{"LfInsideALineEndsIt", Join(DropLines("1\n2", "JOHN", "30", "1", "2400"), "\r\n"), 1, "2", 0, 0, 1},
        // The numbers skip blanks between digits and stop at other text.
        DropCase{"NumbersWithBlanksAndText", Join(DropLines(" 5", "X", "1 0", "COM2", "2 400/ARQ"), "\r\n"), 5, "X",
                 10, 0, 2400},
        DropCase{"RateWithoutDigitsIsLocal", Join(DropLines("5", "X", "10", "1", "LOCAL"), "\r\n"), 5, "X", 10, 1, 0},
        DropCase{"ShortFile", "3\r\nSHORT\r\n", 3, "SHORT", 0, 0, 0},
        DropCase{"Empty", "", 0, "", 0, 0, 0}),
    [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// Nothing after line 19 is read: the reading stops at line 19's CR, before
// its LF, which a next line would drop.
TEST(ReadCallerInfo, ReadsNineteenLines) {
  std::vector<std::string> lines = kCaller;
  while (lines.size() < 19) lines.push_back("x");
  TextInput input(TextInput::InMemory{}, Join(lines, "\r\n") + "after line 19", "TRIBBS.SYS");
  ReadCallerInfo(input);
  std::string rest;
  for (int c = input.Get(); c != TextInput::kEnd; c = input.Get()) rest += static_cast<char>(c);
  EXPECT_EQ(rest, "\nafter line 19");
}

// A line longer than 1 MiB would be cut and its value changed (the rate
// after a million blanks read as 0): the failure, naming the line, wherever
// it stands among the nineteen and however it ends.
TEST(ReadCallerInfo, ALineLongerThanOneMebibyteFails) {
  const std::string blanks(kLongestHeldText + 16, ' ');
  const struct {
    int line;
    const char* line_end;
    bool last;  // the long line is the file's last, without a line end
  } cases[] = {{13, "\r\n", false}, {4, "\r\n", false}, {2, "\n", false}, {13, "\r\n", true}, {19, "\n", true}, {1, "\r", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << (c.last ? ", last" : ""));
    std::vector<std::string> lines = kCaller;
    lines.resize(c.last ? c.line : 19, "x");
    lines[c.line - 1] = blanks + lines[c.line - 1] + "9600";
    TextInput input(TextInput::InMemory{}, Join(lines, c.line_end, !c.last), "TRIBBS.SYS");
    EXPECT_FAILURE(ReadCallerInfo(input), "cannot read TRIBBS.SYS: line " + std::to_string(c.line) + " is longer than 1 MiB");
  }
  // 1 MiB exactly is read whole; a long line after line 19 is never read.
  std::vector<std::string> lines = kCaller;
  lines[1] = std::string(kLongestHeldText, 'N');
  while (lines.size() < 19) lines.push_back("x");
  lines.push_back(blanks + "x");
  TextInput input(TextInput::InMemory{}, Join(lines, "\r\n"), "TRIBBS.SYS");
  const CallerInfo info = ReadCallerInfo(input);
  EXPECT_EQ(info.user_name.size(), kLongestHeldText);
  EXPECT_EQ(info.connect_rate, 28800);
}

TEST(DropLineReader, EveryLineAfterTheEndIsEmpty) {
  TextInput input(TextInput::InMemory{}, "a\r\n\r\nb"s, "TRIBBS.SYS");
  DropLineReader reader(input);
  std::vector<std::string> lines;
  for (int i = 0; i < 5; ++i) lines.push_back(reader.ReadLine());
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b", "", ""}));
}

// The board's own file is opened read-only and never created; the run's
// reading of a missing one as empty is board_file_spot's (kavren_warnings_test).
TEST(ReadCallerInfo, MissingFileFailsAndIsNotCreated) {
  test::TempDir dir;
  EXPECT_FAILURE(ReadCallerInfo(dir / "TRIBBS.SYS"), "cannot open " + dir / "TRIBBS.SYS" + ": No such file or directory");
  EXPECT_FALSE(test::Exists(dir / "TRIBBS.SYS"));
}

TEST(ReadCallerInfo, MissingDirectoryFails) {
  test::TempDir dir;
  EXPECT_FAILURE(ReadCallerInfo(dir / "nowhere/TRIBBS.SYS"),
                 "cannot open " + dir / "nowhere/TRIBBS.SYS" + ": No such file or directory");
}

TEST(ReadCallerInfo, ReadOnlyFileIsReadAndLeftAlone) {
  test::TempDir dir;
  test::WriteFile(dir / "TRIBBS.SYS", Join(kCaller, "\r\n"));
  ::chmod((dir / "TRIBBS.SYS").c_str(), 0444);
  test::SetFileTime(dir / "TRIBBS.SYS", 600000000);
  const test::FileStamp before = test::StampOf(dir / "TRIBBS.SYS");
  EXPECT_EQ(ReadCallerInfo(dir / "TRIBBS.SYS").user_name, "JOHN DOE");
  EXPECT_EQ(test::StampOf(dir / "TRIBBS.SYS"), before);
}

// From the settings: DropFileDir, a backslash and TRIBBS.SYS, through the
// drive map and the lookup without case.
TEST(ReadCallerInfo, FromDropFileDirOfTheSettings) {
  test::TempDir dir;
  test::MakeDir(dir / "Drop");
  test::WriteFile(dir / "Drop/tribbs.sys", Join(kCaller, "\r\n"));
  Settings settings;
  settings.map.AddLine("C:=" + dir.path());
  settings.drop_file_dir = "c:\\DROP";
  test::CapturedConsole console;
  EXPECT_EQ(ReadCallerInfo(console.console, BoardPaths(settings)).user_record_number, 17);
  EXPECT_EQ(console.out(), "READING TRIBBS.SYS...\n");
  EXPECT_FALSE(test::Exists(dir / "Drop/TRIBBS.SYS"));
}

}  // namespace
}  // namespace kav
