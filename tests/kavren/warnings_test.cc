// kavren's warnings for results that are right by the rules but silently
// wrong for the sysop: a caller beyond the end of USERS.SUP, a wait notice
// that reaches no device, a file list in another layout, and a typo in an
// item that holds a word (krlv's too). Each comes
// once, on standard error, and changes no console, screen or cache byte
// and no exit status.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/copy_command.h"
#include "support/board_with_caches.h"
#include "support/captured_console.h"
#include "support/file_stamp.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"
#include "support/two_conference_board.h"
#include "tools/mkboard/board.h"
#include "tools/mkboard/file_list_line.h"

namespace kav {
namespace {

using ::testing::HasSubstr;

// The console line stays the one DOS gives; what went wrong, with the host
// device tried, comes back for the warning.
TEST(CopyToDevice, NamesTheHostDeviceItTried) {
  test::TempDir dir;
  test::WriteFile(dir / "KRWAIT.TXT", "notice");
  DriveMap map;
  map.AddLine("COM2:=" + dir / "gone/modem");
  map.AddLine("COM3:=" + dir / "modem.out");
  test::WriteFile(dir / "modem.out", "");
  struct Case {
    const char* device;
    const char* console;
    std::optional<std::string> problem;
  } cases[] = {
      {"COM2:", "Cannot copy to COM2: No such file or directory\n",
       "cannot open COM2: (" + dir / "gone/modem" + "): No such file or directory"},
      {"COM0:", "Cannot copy to COM0: device not available\n", "cannot open COM0: (no host device is mapped for it)"},
      {"COM3:", "        1 file(s) copied\n", std::nullopt},
  };
  for (const Case& c : cases) {
    test::CapturedConsole console;
    EXPECT_EQ(CopyToDevice(dir / "KRWAIT.TXT", c.device, map, console.console, 1LL << 62), c.problem) << c.device;
    EXPECT_EQ(console.out(), c.console) << c.device;
  }
}

// Two conferences and four areas; the caller is user 1 of USERS.SUP.
mkboard::Board SmallBoard() { return test::TwoConferenceBoard({"UTIL", "GAMES", "TEXTS", "EMPTY"}); }

struct RunOutcome {
  std::string dir;  // where the board was (removed after the run)
  test::ProgramResult result;
  std::vector<std::string> screens;  // msgall.ans, dirsall.ans
};

RunOutcome Kavren(const mkboard::Board& board, const std::vector<std::string>& args = {}) {
  test::TempDir dir;
  test::WriteBoardWithCaches(board, {{1000, 1}, {1000, 1}}, dir.path());
  const std::string users = dir / "USERS.SUP";
  const test::FileStamp users_before = test::StampOf(users);
  RunOutcome run{dir.path(), test::RunProgram(KAVREN_BIN, args, dir.path()), {}};
  for (const char* name : {"SCREENS/msgall.ans", "SCREENS/dirsall.ans", "messconf.krd", "filearea.krd"})
    run.screens.push_back(test::ReadFile(dir / name));
  EXPECT_EQ(test::StampOf(users), users_before);
  return run;
}

// User 9 of a USERS.SUP that holds one user gets no flags, as it always
// did, and the same lists as user 9 of a file that holds nine users of
// whom the ninth has no flag; only the warning tells them apart.
TEST(CallerBeyondUsersSup, IsWarnedOfOnceAndGetsTheListsOfNoFlags) {
  mkboard::Board beyond = SmallBoard();
  beyond.drop.lines[mkboard::DropFile::kUserRecordNumber] = "9";
  mkboard::Board within = beyond;
  within.users.push_back({9, {}, {}});
  const RunOutcome warned = Kavren(beyond);
  const RunOutcome quiet = Kavren(within);
  EXPECT_EQ(warned.result.status, 0) << warned.result.out << warned.result.err;
  EXPECT_THAT(warned.result.err, testing::MatchesRegex(
                                     "kavren: warning: the caller's user number 9 lies beyond the end of USERS.SUP "
                                     "\\(/.*/USERS.SUP holds 1 user\\); the caller has no membership or area flags\n"));
  EXPECT_EQ(quiet.result.err, "");
  EXPECT_EQ(warned.result.out, quiet.result.out);
  EXPECT_EQ(warned.screens, quiet.screens);
}

TEST(WaitNoticeToNoDevice, IsWarnedOfWithTheHostDeviceAndTheConsoleLineKept) {
  mkboard::Board board = SmallBoard();
  board.drop.lines[mkboard::DropFile::kComPort] = "2";
  board.drop.lines[mkboard::DropFile::kConnectRate] = "28800";
  board.map_lines.push_back("COM2:=${BOARD}/NODEV/modem");
  const RunOutcome run = Kavren(board);
  EXPECT_EQ(run.result.status, 0) << run.result.out << run.result.err;
  EXPECT_THAT(run.result.out, HasSubstr("\nCannot copy to COM2: No such file or directory\n"));
  EXPECT_THAT(run.result.err, testing::MatchesRegex("kavren: warning: the wait notice was not sent: cannot open "
                                                    "COM2: \\(/.*/NODEV/modem\\): No such file or directory\n"));
  EXPECT_FALSE(run.screens[1].empty());  // the lists are built all the same
}

// UPDATE counts 0 files from a list in another layout, as it always did,
// and says so once per such area; an empty list, a list of blank lines and
// a missing one count 0 without a word.
TEST(ListInAnotherLayout, IsWarnedOfOncePerAreaAndCountsAsBefore) {
  mkboard::Board board = SmallBoard();
  board.areas[1].list_header = false;
  board.areas[1].list_lines = {"A.ZIP      1996-05-17   1000  a file", "B.ZIP      1996-05-18   2000  b file"};
  board.areas[2].list_header = false;
  board.areas[2].list_lines = {"", "   ", ""};
  board.areas[3].list_header = false;
  board.areas[3].list_lines = {mkboard::FormatListLine({"NIL.TXT", 0, "05-17-96", "nothing in it"})};
  mkboard::Board emptied = board;
  for (size_t i : {1, 3}) {
    emptied.areas[i].list_lines.clear();
    emptied.areas[i].write_list = true;
  }
  const RunOutcome warned = Kavren(board, {"UPDATE"});
  const RunOutcome quiet = Kavren(emptied, {"UPDATE"});
  EXPECT_EQ(warned.result.status, 0) << warned.result.out << warned.result.err;
  const std::string columns =
      " has lines but none in the layout that counts (the size right-aligned ending in column 22, the date "
      "MM-DD-YY in columns 25-32); it counts 0 files\n";
  EXPECT_EQ(warned.result.err,
            "kavren: warning: area 2 \"GAMES\": the file list " + warned.dir + "\\FILES\\GAMES.LST" + columns +
                "kavren: warning: area 4 \"EMPTY\": the file list " + warned.dir + "\\FILES\\EMPTY.LST" + columns);
  EXPECT_EQ(quiet.result.err, "");
  EXPECT_EQ(warned.result.out, quiet.result.out);
  EXPECT_EQ(warned.screens, quiet.screens);
}

// A typo in a word item reads as the rules read it, the same screens and
// caches as the word it is read as, and each run that uses the item says
// so once: the caller run for LocalLogon and ShowLockedAreas, the update
// run for CdDirListing, krlv for ShowLockedAreas.
TEST(WordItemTypo, IsWarnedOfByTheRunsThatUseItAndReadsAsBefore) {
  mkboard::Board typo = SmallBoard();
  typo.areas[1].needs_membership = 1;
  typo.areas[2].is_cd_rom = 1;
  typo.settings.local_logon = "N0";
  typo.settings.cd_dir_listing = "YSE";
  typo.settings.show_locked_areas = "NOO";
  mkboard::Board read_as = typo;
  read_as.settings.local_logon = "YES";
  read_as.settings.cd_dir_listing = "NO";
  read_as.settings.show_locked_areas = "";  // neither YES nor NO, as the typo is read
  const std::string item5 = "kavren: warning: KAVREN.CFG item 5 (LocalLogon) is \"N0\", read as YES\n";
  const std::string item9 = "kavren: warning: KAVREN.CFG item 9 (CdDirListing) is \"YSE\", read as NO\n";
  const std::string item10 = "kavren: warning: KAVREN.CFG item 10 (ShowLockedAreas) is \"NOO\", read as NO\n";
  const struct {
    std::vector<std::string> args;
    std::string warnings;
  } cases[] = {{{}, item5 + item10}, {{"CDUPDATE"}, item9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "caller run" : c.args[0]);
    const RunOutcome warned = Kavren(typo, c.args);
    const RunOutcome quiet = Kavren(read_as, c.args);
    EXPECT_EQ(warned.result.status, 0) << warned.result.err;
    EXPECT_EQ(warned.result.err, c.warnings);
    EXPECT_EQ(quiet.result.err, "");
    EXPECT_EQ(warned.result.out, quiet.result.out);
    EXPECT_EQ(warned.screens, quiet.screens);
  }
  std::vector<std::string> level_lists[2];
  for (const mkboard::Board* board : {&typo, &read_as}) {
    test::TempDir dir;
    test::WriteBoardWithCaches(*board, {{1000, 1}, {1000, 1}}, dir.path());
    const test::ProgramResult krlv = test::RunProgram(KRLV_BIN, {"10"}, dir.path());
    EXPECT_EQ(krlv.status, 0) << krlv.err;
    EXPECT_EQ(krlv.err, board == &typo ? "krlv: warning: KAVREN.CFG item 10 (ShowLockedAreas) is \"NOO\", read as NO for "
                                         "the file areas and as YES for the message conferences\n"
                                       : "");
    level_lists[board == &typo ? 0 : 1] = {krlv.out, test::ReadFile(dir / "SCREENS/msg10.ans"),
                                           test::ReadFile(dir / "SCREENS/dirs10.ans")};
  }
  EXPECT_EQ(level_lists[0], level_lists[1]);
}

}  // namespace
}  // namespace kav
