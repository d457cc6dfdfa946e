// kavren --as USER --level LEVEL --into DIR: one caller's two screens,
// byte for byte those of a logon by that user at that level, written into
// DIR and nowhere else: no drop file read, nothing deleted, no notice, no
// cache created; a bad USER, LEVEL or DIR is refused and touches nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/board_with_caches.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/tree_snapshot.h"
#include "tools/mkboard/board.h"

namespace kav {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Conferences and areas of every kind of access: open, above a level,
// members only; users with different memberships and grants; a remote
// caller on a COM port whose device is a file, to show no notice is sent.
mkboard::Board AccessBoard() {
  mkboard::Board board;
  board.conferences = {{"Main Board", "", 0, 0, 0, 0, 12},
                       {"Level 20 Talk", "", 20, 0, 0, 0, 7},
                       {"Members Lounge", "", 0, 0, 1, 0, 3},
                       {"FidoNet Netmail", "FidoNet", 50, 1, 0, 0, 99}};
  for (const char* name : {"Utilities", "Games", "Sysop Only"}) {
    mkboard::Area area;
    area.name = name;
    area.path = std::string("${BOARD}\\FILES\\") + name[0];
    area.list = std::string("${BOARD}\\FILES\\") + name[0] + ".LST";
    board.areas.push_back(area);
  }
  board.areas[1].min_level = 30;
  board.areas[2].needs_membership = 1;
  board.users = {{1, {{3, 1}}, {{3, 1}}}, {2, {}, {{2, 1}}}, {3, {{3, 1}, {4, 1}}, {}}};
  board.drop.lines[mkboard::DropFile::kComPort] = "2";
  board.drop.lines[mkboard::DropFile::kConnectRate] = "28800";
  board.map_lines.push_back("COM2:=${BOARD}/modem.out");
  board.empty_files.push_back("${BOARD}/modem.out");
  return board;
}

const std::vector<test::CachedAreaCounts> kCounts = {{123456, 3}, {999, 1}, {5, 2}};

class ListsFor : public testing::Test {
 protected:
  ListsFor() {
    test::WriteBoardWithCaches(AccessBoard(), kCounts, board_.path());
    test::WriteFile(board_ / "SCREENS/msgall.ans", "the caller on line's list");
  }

  test::ProgramResult Run(const std::vector<std::string>& args) {
    return test::RunProgram(KAVREN_BIN, args, board_.path());
  }

  test::TempDir board_;
  test::TempDir out_;
};

struct CallerCase {
  const char* name;
  std::string user, level;
  std::string drop_user, drop_level;  // the same caller in TRIBBS.SYS
};

const CallerCase kCallerCases[] = {
    {"MemberAtLevelTwenty", "1", "20", "1", "20"},
    {"GrantedAtLevelFive", "2", "5", "2", "5"},
    {"AboveFullAccess", "3", "100", "3", "100"},
    {"NegativeLevel", "1", "-5", "1", "-5"},
    {"FractionOfALevel", "2", "29.5", "2", "29.5"},
    {"LeadingZeros", "003", "030", "3", "30"},
    {"BeyondUsersSup", "9", "20", "9", "20"},
};

class SameAsALogon : public ListsFor, public testing::WithParamInterface<CallerCase> {};

TEST_P(SameAsALogon, WritesTheLogonsScreensIntoDirAndNothingElse) {
  const CallerCase& c = GetParam();
  // The logon, on a twin board whose drop file holds the caller.
  mkboard::Board twin_board = AccessBoard();
  twin_board.drop.lines[mkboard::DropFile::kUserRecordNumber] = c.drop_user;
  twin_board.drop.lines[mkboard::DropFile::kSecurityLevel] = c.drop_level;
  test::TempDir twin;
  test::WriteBoardWithCaches(twin_board, kCounts, twin.path());
  const test::ProgramResult logon = test::RunProgram(KAVREN_BIN, {}, twin.path());
  ASSERT_EQ(logon.status, 0) << logon.err;
  ASSERT_FALSE(test::ReadFile(twin / "modem.out").empty()) << "the logon sent its notice";

  const test::TreeSnapshot before = test::SnapshotTree(board_.path());
  const test::ProgramResult r = Run({"--as", c.user, "--level", c.level, "--into", out_.path()});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(test::ReadFile(out_ / "msgall.ans"), test::ReadFile(twin / "SCREENS/msgall.ans"));
  EXPECT_EQ(test::ReadFile(out_ / "dirsall.ans"), test::ReadFile(twin / "SCREENS/dirsall.ans"));
  EXPECT_EQ(test::EntryNames(out_.path()), (std::vector<std::string>{"dirsall.ans", "msgall.ans"}));
  EXPECT_EQ(test::SnapshotTree(board_.path()), before);
  // A user beyond USERS.SUP: the logon's warning, which names the board's file.
  std::string logon_err = logon.err;
  for (size_t at; (at = logon_err.find(twin.path())) != std::string::npos;)
    logon_err.replace(at, twin.path().size(), board_.path());
  EXPECT_EQ(r.err, logon_err);
  EXPECT_THAT(r.out, HasSubstr("Custom creating KAVREN ANSI LISTS for: user " + c.user + "\n"));
  EXPECT_THAT(r.out, Not(HasSubstr("TRIBBS.SYS")));
  EXPECT_THAT(r.out, Not(HasSubstr("Deleting")));
}

INSTANTIATE_TEST_SUITE_P(Callers, SameAsALogon, testing::ValuesIn(kCallerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListsFor, BeyondUsersSupWarnsAsALogonDoes) {
  const test::ProgramResult r = Run({"--as", "9", "--level", "20", "--into", out_.path()});
  EXPECT_EQ(r.status, 0);
  EXPECT_THAT(r.err, StartsWith("kavren: warning: "));
}

// Lists already in DIR are replaced whole; no temporary is left.
TEST_F(ListsFor, ReplacesTheListsInDir) {
  test::WriteFile(out_ / "msgall.ans", "old");
  test::WriteFile(out_ / "notes.txt", "the sysop's");
  const test::ProgramResult r = Run({"--into=" + out_.path(), "--level=20", "--as", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(test::ReadFile(out_ / "msgall.ans"), "old");
  EXPECT_EQ(test::ReadFile(out_ / "notes.txt"), "the sysop's");
  EXPECT_EQ(test::EntryNames(out_.path()), (std::vector<std::string>{"dirsall.ans", "msgall.ans", "notes.txt"}));
}

// A board without caches: the lists read them as empty, as a logon's
// do, and none is created in the working directory.
TEST_F(ListsFor, CreatesNoMissingCache) {
  test::TempDir bare, twin;
  mkboard::WriteBoard(AccessBoard(), bare.path());
  mkboard::WriteBoard(AccessBoard(), twin.path());
  ASSERT_EQ(test::RunProgram(KAVREN_BIN, {}, twin.path()).status, 0);
  const test::TreeSnapshot before = test::SnapshotTree(bare.path());
  const test::ProgramResult r =
      test::RunProgram(KAVREN_BIN, {"--as", "1", "--level", "20", "--into", out_.path()}, bare.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(test::SnapshotTree(bare.path()), before);
  EXPECT_EQ(test::ReadFile(out_ / "msgall.ans"), test::ReadFile(twin / "SCREENS/msgall.ans"));
  EXPECT_EQ(test::ReadFile(out_ / "dirsall.ans"), test::ReadFile(twin / "SCREENS/dirsall.ans"));
}

// Refused with status 2, before anything is read: the board and DIR as
// they were.
struct RefusedCase {
  const char* name;
  std::vector<std::string> args;  // "OUT" stands for DIR
  std::string err;                // the first line
};

const RefusedCase kRefusedCases[] = {
    {"NoLevel", {"--as", "1", "--into", "OUT"}, "kavren: --as, --level and --into go together"},
    {"NoInto", {"--as", "1", "--level", "20"}, "kavren: --as, --level and --into go together"},
    {"IntoAlone", {"--into", "OUT"}, "kavren: --as, --level and --into go together"},
    {"WithAWord", {"--as", "1", "--level", "20", "--into", "OUT", "UPDATE"},
     "kavren: --as takes no command word: UPDATE"},
    {"UserZero", {"--as", "0", "--level", "20", "--into", "OUT"},
     "kavren: option --as needs a user record number from 1 to 16777216: 0"},
    {"UserNoNumber", {"--as", "Jane", "--level", "20", "--into", "OUT"},
     "kavren: option --as needs a user record number from 1 to 16777216: Jane"},
    {"UserNegative", {"--as", "-1", "--level", "20", "--into", "OUT"},
     "kavren: option --as needs a user record number from 1 to 16777216: -1"},
    {"UserFraction", {"--as", "1.5", "--level", "20", "--into", "OUT"},
     "kavren: option --as needs a user record number from 1 to 16777216: 1.5"},
    {"UserTooLarge", {"--as", "16777217", "--level", "20", "--into", "OUT"},
     "kavren: option --as needs a user record number from 1 to 16777216: 16777217"},
    {"LevelNoNumber", {"--as", "1", "--level", "high", "--into", "OUT"},
     "kavren: option --level needs a number: high"},
    {"LevelTrailingText", {"--as", "1", "--level", "20x", "--into", "OUT"},
     "kavren: option --level needs a number: 20x"},
    {"LevelEmpty", {"--as", "1", "--level", "", "--into", "OUT"}, "kavren: option --level needs a number: "},
    {"IntoEmpty", {"--as", "1", "--level", "20", "--into", ""}, "kavren: option --into needs a value: DIR"},
    {"AsTwice", {"--as", "1", "--as", "2", "--level", "20", "--into", "OUT"}, "kavren: option --as given twice"},
};

class Refused : public ListsFor, public testing::WithParamInterface<RefusedCase> {};

TEST_P(Refused, WithTheUsageAndTouchesNothing) {
  std::vector<std::string> args = GetParam().args;
  for (std::string& arg : args)
    if (arg == "OUT") arg = out_.path();
  const test::TreeSnapshot before = test::SnapshotTree(board_.path());
  const test::ProgramResult r = Run(args);
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_EQ(r.out, "");
  EXPECT_THAT(r.err, StartsWith(GetParam().err + "\nusage: kavren "));
  EXPECT_EQ(test::SnapshotTree(board_.path()), before);
  EXPECT_TRUE(test::EntryNames(out_.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Args, Refused, testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// DIR must be a directory: refused with its cause, status 2, nothing read.
TEST_F(ListsFor, RefusesADirThatIsNone) {
  test::WriteFile(board_ / "a-file", "x");
  const test::TreeSnapshot before = test::SnapshotTree(board_.path());
  for (const std::string& dir : {std::string("nowhere"), std::string("a-file")}) {
    const test::ProgramResult r = Run({"--as", "1", "--level", "20", "--into", dir});
    EXPECT_EQ(r.status, 2) << dir;
    EXPECT_EQ(r.out, "") << dir;
    EXPECT_EQ(r.err, "kavren: cannot use the directory " + dir + ": " +
                         (dir == "nowhere" ? "No such file or directory" : "Not a directory") + "\n");
  }
  EXPECT_EQ(test::SnapshotTree(board_.path()), before);
}

// A relative DIR is taken from the -C directory, as every path is.
TEST_F(ListsFor, RelativeDirFollowsDashC) {
  test::TempDir elsewhere;
  test::MakeDir(board_ / "u1");
  const test::ProgramResult r =
      test::RunProgram(KAVREN_BIN, {"-C", board_.path(), "--as", "1", "--level", "20", "--into", "u1"},
                       elsewhere.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(test::EntryNames(board_ / "u1"), (std::vector<std::string>{"dirsall.ans", "msgall.ans"}));
  EXPECT_TRUE(test::EntryNames(elsewhere.path()).empty());
}

}  // namespace
}  // namespace kav
