// The text files the programs read, saved with the line ends of another
// editor (LF alone, CR alone, LF CR, or a mix): the same caches, screens
// and console as the same files with CR LF, byte for byte, through the
// built kavren (CDUPDATE and a caller run) and krlv. A line longer than
// 1 MiB in TRIBBS.SYS or KAVREN.CFG is the failure exit, naming the line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"
#include "tools/mkboard/board.h"
#include "tools/mkboard/file_list_line.h"

namespace kav {
namespace {

using ::testing::HasSubstr;

// Three areas, one on a CD-ROM counted from dir.txt, with lists whose
// descriptions hold commas and quotes; a drive map line after the items.
mkboard::Board LineEndBoard() {
  mkboard::Board board;
  board.conferences = {{"Main Board", "", 0, 0, 0, 0, 12}, {"Members", "FidoNet", 0, 1, 1, 0, 3}};
  const char* const names[] = {"UTIL", "GAMES", "TEXTS"};
  for (const char* name : names) {
    mkboard::Area& area = board.areas.emplace_back();
    area.name = name;
    area.path = std::string("D:\\") + name;
    area.list = std::string("D:\\") + name + ".LST";
    area.list_lines = {mkboard::FormatListLine({"A.ZIP", 1000, "05-17-96", "a file, with a comma"}),
                       mkboard::FormatListLine({"B.ZIP", 2345, "05-18-96", "the \"best\" one"}), "",
                       mkboard::FormatListLine({"C.ZIP", 77, "05-19-96", "last"})};
  }
  board.areas[1].is_cd_rom = 1;
  board.areas[1].dir_files = {{"X.ISO", 4096}, {"Y.TXT", 0}};
  board.map_lines = {"D:=${BOARD}/D", "COM2: = ${BOARD}/modem"};
  board.empty_files = {"${BOARD}/modem"};
  board.users.push_back({1, {{2, 1}}, {{2, 1}}});
  board.drop.lines[mkboard::DropFile::kSecurityLevel] = "20";
  return board;
}

// What the three runs give: each one's status, console and warnings, then
// the caches and every screen.
std::vector<std::string> RunAll(const std::string& dir) {
  std::filesystem::remove(dir + "/messconf.krd");
  std::filesystem::remove(dir + "/filearea.krd");
  std::vector<std::string> got;
  const struct {
    const char* program;
    std::vector<std::string> args;
  } runs[] = {{KAVREN_BIN, {"CDUPDATE"}}, {KAVREN_BIN, {}}, {KRLV_BIN, {"10"}}};
  for (const auto& run : runs) {
    const test::ProgramResult r = test::RunProgram(run.program, run.args, dir, "x");
    got.insert(got.end(), {std::to_string(r.status), r.out, r.err});
  }
  for (const char* name : {"messconf.krd", "filearea.krd", "SCREENS/msgall.ans", "SCREENS/dirsall.ans",
                           "SCREENS/msg10.ans", "SCREENS/dirs10.ans"})
    got.push_back(test::ReadFile(dir + "/" + name));
  return got;
}

TEST(LineEnds, EveryTextFileReadsAsWithCrLf) {
  test::TempDir dir;
  mkboard::WriteBoard(LineEndBoard(), dir.path());
  const std::vector<std::string> dos = RunAll(dir.path());
  ASSERT_EQ(dos[0], "0") << dos[2];
  ASSERT_EQ(dos[3], "0") << dos[5];
  ASSERT_EQ(dos[6], "0") << dos[8];
  ASSERT_EQ(dos[2] + dos[5] + dos[8], "");
  const struct {
    const char* what;
    std::vector<std::string> ends;
  } kinds[] = {{"LF", {"\n"}}, {"CR", {"\r"}}, {"LF CR", {"\n\r"}}, {"mixed", {"\n", "\r\n", "\r", "\n\r"}}};
  const std::vector<std::vector<std::string>> files = {
      {"KAVREN.CFG"}, {"TRIBBS.SYS"}, {"D/UTIL.LST", "D/GAMES.LST", "D/TEXTS.LST"}};
  for (const auto& group : files) {
    for (const auto& kind : kinds) {
      SCOPED_TRACE(group[0] + ", " + kind.what);
      std::vector<std::string> saved;
      for (const std::string& name : group) {
        saved.push_back(test::ReadFile(dir / name));
        ASSERT_THAT(saved.back(), HasSubstr("\r\n"));
        test::WriteFile(dir / name, test::WithLineEnds(saved.back(), kind.ends));
      }
      EXPECT_EQ(RunAll(dir.path()), dos);
      for (size_t i = 0; i < group.size(); ++i) test::WriteFile(dir / group[i], saved[i]);
    }
  }
}

// A line of TRIBBS.SYS past 1 MiB, such as a connect rate after a million
// blanks, would be read cut and give another caller: the failure exit
// before any screen is written or a notice sent, the cause naming the line.
TEST(LongLines, InTheDropFileOrTheConfigurationAreTheFailureExit) {
  test::TempDir dir;
  mkboard::Board board = LineEndBoard();
  board.drop.lines[mkboard::DropFile::kComPort] = "2";
  board.drop.lines[mkboard::DropFile::kConnectRate] = "9600";
  mkboard::WriteBoard(board, dir.path());
  ASSERT_EQ(test::RunProgram(KAVREN_BIN, {"CDUPDATE"}, dir.path()).status, 0);
  const std::string blanks(1048592, ' ');
  const std::string drop = test::ReadFile(dir / "TRIBBS.SYS"), config = test::ReadFile(dir / "KAVREN.CFG");
  auto line_changed = [](const std::string& dos, int line, const std::string& before, const std::string& end) {
    std::string text;
    size_t from = 0;
    for (int n = 1; from < dos.size(); ++n) {
      const size_t at = dos.find("\r\n", from);
      const std::string body = dos.substr(from, at - from);
      text += (n == line ? before + body : body) + end;
      from = at + 2;
    }
    return text;
  };
  const struct {
    const char* file;
    std::string bytes;
    const char* program;
    std::string cause;
  } cases[] = {
      {"TRIBBS.SYS", line_changed(drop, 13, blanks, "\r\n"), KAVREN_BIN, "TRIBBS.SYS: line 13 is longer than 1 MiB"},
      {"TRIBBS.SYS", line_changed(drop, 4, blanks, "\n"), KAVREN_BIN, "TRIBBS.SYS: line 4 is longer than 1 MiB"},
      {"TRIBBS.SYS", line_changed(drop, 4, blanks, "\r\n"), KRLV_BIN, "TRIBBS.SYS: line 4 is longer than 1 MiB"},
      {"TRIBBS.SYS", line_changed(drop, 19, blanks, "\r\n").substr(0, drop.size() + blanks.size() - 2), KAVREN_BIN,
       "TRIBBS.SYS: line 19 is longer than 1 MiB"},
      {"KAVREN.CFG", line_changed(config, 4, blanks, "\r\n"), KAVREN_BIN, "KAVREN.CFG: line 4 is longer than 1 MiB"},
      {"KAVREN.CFG", line_changed(config, 8, std::string(1048577, 'T'), "\n"), KRLV_BIN,
       "KAVREN.CFG: line 8 is longer than 1 MiB"},
      {"KAVREN.CFG", line_changed(config, 12, std::string(1048577, 'T'), "\r\n"), KAVREN_BIN,
       "KAVREN.CFG: line 12 is longer than 1 MiB"},
      {"KAVREN.CFG", "\xEF\xBB\xBF" + config, KAVREN_BIN,
       "KAVREN.CFG: starts with a UTF-8 byte-order mark; remove it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cause);
    const std::string saved = test::ReadFile(dir / c.file);
    test::WriteFile(dir / "modem", "");
    test::WriteFile(dir / c.file, c.bytes);
    const test::ProgramResult r = test::RunProgram(c.program, {}, dir.path(), "x");
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr(c.cause));
    EXPECT_LT(r.err.size(), 600u);
    EXPECT_EQ(test::ReadFile(dir / "modem"), "");
    EXPECT_FALSE(std::filesystem::exists(dir / "SCREENS/msgall.ans"));
    EXPECT_FALSE(std::filesystem::exists(dir / "SCREENS/dirsall.ans"));
    test::WriteFile(dir / c.file, saved);
  }
}

}  // namespace
}  // namespace kav
