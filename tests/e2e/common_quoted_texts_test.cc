// Hostile texts in a board's settings and names, through each warning and
// the cause line of the built programs: on a pseudo-terminal no control
// byte of them reaches the terminal (each shows as '?'), on pipes they stay
// as they are; either way a quoted text stops at 200 bytes, so the line
// stays short.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "support/pty_program.h"
#include "support/small_board.h"

namespace kav {
namespace {

using test::Board;

struct HostileText {
  const char* name;
  std::string text;
  std::string masked;  // what must show of it on a terminal
};

// A directory name holds at most 255 bytes; a setting may be far longer.
const std::string kLongName = std::string(190, 'L') + "\x1b[6n" + std::string(56, 'L');
const std::string kLongSetting = std::string(190, 'L') + "\x1b]0;owned\x07" + std::string(4800, 'L');

struct QuotePath {
  const char* name;
  const char* program;
  bool names_a_directory;  // the text becomes a directory's name
  int status;
  const char* said;  // what the line that quotes the text says
  // Makes the board whose files or settings hold `text`.
  std::function<std::unique_ptr<Board>(const std::string& text)> make;
};

std::unique_ptr<Board> WaitNoticeDevice(const std::string& text) {
  auto board = std::make_unique<Board>();
  std::vector<std::string> lines = board->Items();
  lines.push_back("COM2:=" + text);
  board->WriteConfig(lines);
  board->WriteCaller("2", "9600");
  board->WriteHostFiles();
  return board;
}

std::unique_ptr<Board> MissingDropDirectory(const std::string& text) {
  auto board = std::make_unique<Board>();
  std::vector<std::string> items = board->Items();
  items[0] = board->root / text;
  board->WriteConfig(items);
  board->WriteHostFiles();
  return board;
}

std::unique_ptr<Board> MissingDropFile(const std::string& text) {
  auto board = std::make_unique<Board>("drop" + text);
  board->WriteConfig(board->Items());
  board->WriteHostFiles();
  return board;
}

std::unique_ptr<Board> UsersSupTooShort(const std::string& text) {
  auto board = std::make_unique<Board>("drop", "data" + text);
  board->WriteConfig(board->Items());
  board->WriteCaller();
  board->WriteHostFiles();
  test::WriteFile(board->data / "USERS.SUP", "");
  return board;
}

const QuotePath kPaths[] = {
    {"WaitNotice", KAVREN_BIN, false, 0, "warning: the wait notice was not sent", WaitNoticeDevice},
    {"Cause", KRLV_BIN, false, 1, "krlv: cannot open", MissingDropDirectory},
    // No caller then, whose user number 0 is the failure exit.
    {"MissingBoardFile", KAVREN_BIN, true, 1, "warning: TRIBBS.SYS is missing", MissingDropFile},
    {"UsersSupBlock", KAVREN_BIN, true, 0, "beyond the end of USERS.SUP", UsersSupTooShort},
};

const HostileText kTexts[] = {
    {"TitleSequence", "A\x1b]0;owned\x07Z", "A?]0;owned?Z"},
    {"CursorQuery", "B\x1b[6nZ", "B?[6nZ"},
    // kLongName or kLongSetting, by the path.
    {"Long", "", ""},
};

std::string TextFor(const HostileText& hostile, const QuotePath& path) {
  if (!hostile.text.empty()) return hostile.text;
  return path.names_a_directory ? kLongName : kLongSetting;
}

// The line of `output` that says `said`; lines end with "\n" (pipes) or
// "\r\n" (a terminal).
std::string LineSaying(const std::string& output, const std::string& said) {
  const size_t at = output.find(said);
  if (at == std::string::npos) return "";
  const size_t begin = output.rfind('\n', at);
  const size_t end = output.find('\n', at);
  return output.substr(begin == std::string::npos ? 0 : begin + 1, end == std::string::npos ? end : end - begin);
}

// Two quoted texts and the fixed words around them.
constexpr size_t kLongestLine = 2 * 203 + 200;

std::vector<std::string> ArgsOf(const QuotePath& path) {
  return path.program == std::string(KRLV_BIN) ? std::vector<std::string>{"10"} : std::vector<std::string>{};
}

void PrintTo(const QuotePath& c, std::ostream* os) { *os << c.name; }
void PrintTo(const HostileText& c, std::ostream* os) { *os << c.name; }

class HostileTextTest : public testing::TestWithParam<std::tuple<QuotePath, HostileText>> {};

TEST_P(HostileTextTest, OnATerminalShowsItsControlBytesAsQuestionMarks) {
  const auto& [path, hostile] = GetParam();
  const std::string text = TextFor(hostile, path);
  const std::unique_ptr<Board> board = path.make(text);
  test::LiveProgram run(test::LiveProgram::Kind::kTerminal, path.program, ArgsOf(path), board->root.path());
  // A key ends the failure pause early.
  if (path.status == 1 && run.WaitForOutput("DOC...")) run.Type("x");
  EXPECT_EQ(run.Wait(), path.status) << run.output();
  const std::string line = LineSaying(run.output(), path.said);
  ASSERT_FALSE(line.empty()) << run.output();
  EXPECT_LE(line.size(), kLongestLine) << line;
  for (const char* hostile_bytes : {"\x07", "\x1b]", "\x1b[6n"})
    EXPECT_EQ(run.output().find(hostile_bytes), std::string::npos) << line;
  if (!hostile.masked.empty()) {
    EXPECT_NE(line.find(hostile.masked), std::string::npos) << line;
  } else {
    EXPECT_NE(line.find("..."), std::string::npos) << line;
  }
}

TEST_P(HostileTextTest, OnPipesKeepsItsBytesAndIsCut) {
  const auto& [path, hostile] = GetParam();
  const std::string text = TextFor(hostile, path);
  const std::unique_ptr<Board> board = path.make(text);
  const test::ProgramResult result = board->Run(path.program, ArgsOf(path));
  EXPECT_EQ(result.status, path.status) << result.err;
  const std::string line = LineSaying(result.err, path.said);
  ASSERT_FALSE(line.empty()) << result.err;
  EXPECT_LE(line.size(), kLongestLine) << line;
  if (!hostile.masked.empty()) {
    EXPECT_NE(line.find(text), std::string::npos) << line;
  } else {
    EXPECT_NE(line.find("..."), std::string::npos) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, HostileTextTest, testing::Combine(testing::ValuesIn(kPaths), testing::ValuesIn(kTexts)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace kav
