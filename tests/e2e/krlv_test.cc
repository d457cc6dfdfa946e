// The built krlv run on boards made with the board builder: the command
// words and levels, the files it deletes and writes, its console, the CD
// mark and greying of the level lists, and its failure exit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/ansi_bytes.h"
#include "support/board_with_caches.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"
#include "tools/mkboard/board.h"

namespace kav::test {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;


std::string At(int row, int column) {
  return ESC "[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

std::string Padded(const std::string& text) { return text + std::string(40 - text.size(), ' '); }

const std::string kTopOfFile = ESC "[0m@CLS@@MOREOFF@";
const std::string kEndOfList = std::string(68, ' ') + ESC "[1m" ESC "[5m" ESC "[37;40mEND OF LIST" ESC "[3A" ESC "[0m" CRLF;
const std::string kFailureMessage = "KAVREN-LV encountering unknown ERROR.......Disengaging KAVREN-LV !!!";

// Three conferences (conference 2 at MinLevel 60 is left out for levels
// above FullAccessLevel) and five areas at FullAccessLevel 50, ShowLockedAreas
// YES. Area 2 (MinLevel 10) is greyed exactly for levels below 10, area 3
// is on CD-ROM, area 4 (MinLevel 100) is left out below level 100, area 5
// needs membership and is greyed below 50.
mkboard::Board SmallBoard() {
  mkboard::Board board;
  board.settings.message_list_title = "Conferences By Level";
  board.settings.file_list_title = "Areas By Level";
  board.conferences = {
      {"Main Board", "", 0, 0, 0, 1, 120},
      {"Upstairs", "FidoNet", 60, 1, 0, 0, 7},
      {"Members Only", "", 0, 0, 1, 0, 0},
  };
  auto area = [](const char* name, int16_t min_level, uint16_t members, uint16_t cd) {
    mkboard::Area a;
    a.name = name;
    a.path = std::string("C:\\FILES\\") + name;
    a.list = "C:\\LISTS\\AREA.LST";
    a.min_level = min_level;
    a.needs_membership = members;
    a.is_cd_rom = cd;
    return a;
  };
  board.areas = {area("Uploads", 0, 0, 0), area("Level Ten", 10, 0, 0), area("CD Shelf", 0, 0, 1),
                 area("Sysop Only", 100, 0, 0), area("Members Lounge", 0, 1, 0)};
  return board;
}

const std::vector<CachedAreaCounts> kCounts = {{1000, 2}, {2500000, 10}, {650123456, 4321}, {5, 1}, {0, 0}};

// The screens a board holds before a run: lists of kavren and of other
// levels, and files krlv must leave alone.
const std::vector<std::string> kSeededScreens = {"dirs0.ans", "dirs5.ans", "dirsall.ans", "msg0.ans",
                                                 "msg5.ans",  "msgall.ans", "notes.txt"};

class LevelRunTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteBoard(SmallBoard()); }

  void WriteBoard(const mkboard::Board& board) {
    WriteBoardWithCaches(board, kCounts, dir_.path());
    MakeDir(screens());
    for (const std::string& name : kSeededScreens) WriteFile(screens() + "/" + name, "old " + name);
  }

  ProgramResult Krlv(const std::vector<std::string>& args) { return RunProgram(KRLV_BIN, args, dir_.path(), "x"); }

  std::string screens() const { return dir_ / "SCREENS"; }
  std::string Screen(const std::string& name) const { return ReadFile(screens() + "/" + name); }

  TempDir dir_;
};

// True when `bytes` is a whole list: its opening through its end-of-list line.
bool IsWholeList(const std::string& bytes) {
  return bytes.starts_with(kTopOfFile) && bytes.ends_with(kEndOfList);
}

// The dark grey redraw of area 2's name on its row (row 4).
const std::string kAreaTwoGreyed = At(4, 5) + ESC "[30;40m" + Padded("Level Ten") + CRLF;

struct CommandCase {
  std::vector<std::string> args;
  std::vector<std::string> screens_after;  // the whole of ScreenDir, sorted
  std::string msg, dirs;                   // the two list files
  bool below_ten;                          // the level is below 10: area 2 greyed
  std::string banner_word;                 // shown after "for Level: "
  bool dirs_left_empty = false;            // "M": the file list file is created, nothing written
};

void PrintTo(const CommandCase& c, std::ostream* os) {
  *os << "krlv";
  for (const std::string& a : c.args) *os << " \"" << a << "\"";
}

const CommandCase kCommandCases[] = {
    {{"10"}, {"dirs10.ans", "msg10.ans", "notes.txt"}, "msg10.ans", "dirs10.ans", false, "10"},
    {{"010"}, {"dirs10.ans", "msg10.ans", "notes.txt"}, "msg10.ans", "dirs10.ans", false, "010"},
    {{}, {"dirs0.ans", "msg0.ans", "notes.txt"}, "msg0.ans", "dirs0.ans", true, ""},
    {{"OFF "}, {"dirs0.ans", "msg0.ans", "notes.txt"}, "msg0.ans", "dirs0.ans", true, "OFF "},
    {{"f"}, {"dirs0.ans", "msg0.ans", "notes.txt"}, "msg0.ans", "dirs0.ans", true, "F"},
    {{"UPDATE"}, {"dirs0.ans", "msg0.ans", "notes.txt"}, "msg0.ans", "dirs0.ans", true, "UPDATE"},
    {{"10", "M"}, {"dirs10.ans", "msg10.ans", "notes.txt"}, "msg10.ans", "dirs10.ans", false, "10 M"},
    {{"10.5"}, {"dirs10.5.ans", "msg10.5.ans", "notes.txt"}, "msg10.5.ans", "dirs10.5.ans", false, "10.5"},
    {{"-5"}, {"dirs-5.ans", "msg-5.ans", "notes.txt"}, "msg-5.ans", "dirs-5.ans", true, "-5"},
    // MOFF keeps every msg file (msg0.ans is then replaced), FOFF every dirs file.
    {{"moff"},
     {"dirs0.ans", "msg0.ans", "msg5.ans", "msgall.ans", "notes.txt"}, "msg0.ans", "dirs0.ans", true, "MOFF"},
    {{"FOFF"},
     {"dirs0.ans", "dirs5.ans", "dirsall.ans", "msg0.ans", "notes.txt"}, "msg0.ans", "dirs0.ans", true, "FOFF"},
    // M writes the message list and leaves the file list file empty.
    {{"M"}, {"dirs0.ans", "msg0.ans", "notes.txt"}, "msg0.ans", "dirs0.ans", true, "M", true},
    {{"m"}, {"dirs0.ans", "msg0.ans", "notes.txt"}, "msg0.ans", "dirs0.ans", true, "M", true},
};

class CommandLineTest : public LevelRunTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandLineTest, DeletesAndWritesTheLevelsFiles) {
  const CommandCase& c = GetParam();
  const ProgramResult run = Krlv(c.args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.err, IsEmpty());
  EXPECT_THAT(EntryNames(screens()), ElementsAreArray(c.screens_after));
  EXPECT_THAT(SplitLines(run.out), Contains("Custom creating KAVREN ANSI LISTS for Level: " + c.banner_word));

  const std::string msg = Screen(c.msg);
  EXPECT_TRUE(IsWholeList(msg)) << c.msg << ": " << msg.substr(0, 40);
  EXPECT_THAT(msg, HasSubstr("Conferences By Level"));
  const std::string dirs = Screen(c.dirs);
  if (c.dirs_left_empty) {
    EXPECT_EQ(dirs, "");
    EXPECT_THAT(run.out, Not(HasSubstr("FILE Area")));
    return;
  }
  EXPECT_TRUE(IsWholeList(dirs)) << c.dirs << ": " << dirs.substr(0, 40);
  EXPECT_THAT(dirs, HasSubstr("Areas By Level"));
  EXPECT_EQ(dirs.find(kAreaTwoGreyed) != std::string::npos, c.below_ten);
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineTest, ::testing::ValuesIn(kCommandCases));

// OFF in any case: both kinds of screens go, nothing is written, no banner.
TEST_F(LevelRunTest, OffInSmallLettersDeletesAndWritesNothing) {
  const ProgramResult run = Krlv({"off"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(EntryNames(screens()), ElementsAre("notes.txt"));
  const std::vector<std::string> lines = SplitLines(run.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "TURNING OFF KAVREN-LV...");
  EXPECT_THAT(run.out, Not(HasSubstr("version:")));
}

// A later run for another level leaves only its own lists: the earlier
// level's, kavren's caller lists and every other msg* or dirs* file go, in
// any case of letters; other files and directories stay.
TEST_F(LevelRunTest, RunForLevelTwentyLeavesOnlyItsOwnLists) {
  ASSERT_EQ(Krlv({"10"}).status, 0);
  for (const char* name : {"msgall.ans", "dirsall.ans", "MSGOLD.TXT", "Dirs.bak", "msg"})
    WriteFile(screens() + "/" + name, "old");
  MakeDir(screens() + "/msgarchive");
  const ProgramResult run = Krlv({"20"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(EntryNames(screens()), ElementsAre("dirs20.ans", "msg20.ans", "msgarchive", "notes.txt"));
  EXPECT_TRUE(IsWholeList(Screen("msg20.ans")));
  EXPECT_TRUE(IsWholeList(Screen("dirs20.ans")));
}

// The plain console of a whole run, in order: the readings, the deletion
// with DEL's own messages, the banner with the name and "version:" run
// together, then one progress line per record, left-out records included.
TEST_F(LevelRunTest, ConsoleShowsBannerAndEveryRecordsProgress) {
  fs::remove_all(screens());
  MakeDir(screens());
  const ProgramResult run = Krlv({"010"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = SplitLines(run.out);
  ASSERT_GE(lines.size(), 19u) << run.out;
  EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 7),
              ElementsAre("READING KAVREN.CFG...", "READING TRIBBS.SYS...", "Deleting KAVREN-LV screens...", "",
                          "File not found", "File not found", ""));
  EXPECT_THAT(lines[7], StartsWith("KAVREN-LVversion:3.0" + std::string(10, ' ') + "KAV"));
  EXPECT_EQ(lines[10], "Custom creating KAVREN ANSI LISTS for Level: 010");
  EXPECT_THAT(std::vector<std::string>(lines.begin() + 11, lines.end()),
              ElementsAre("KAVREN-LV processing MESSAGE Conference #  1  ",
                          "KAVREN-LV processing MESSAGE Conference #  2  ",
                          "KAVREN-LV processing MESSAGE Conference #  3  ",
                          "KAVREN-LV processing FILE Area #  1  ", "KAVREN-LV processing FILE Area #  2  ",
                          "KAVREN-LV processing FILE Area #  3  ", "KAVREN-LV processing FILE Area #  4  ",
                          "KAVREN-LV processing FILE Area #  5  "));
}

// The level file list: the CD mark in bright cyan on blue, area 4 left out,
// area 5 (members only, shown because ShowLockedAreas is YES) greyed below
// FullAccessLevel, and totals over the listed areas, greyed ones included.
TEST_F(LevelRunTest, FileListMarksCdInCyanAndTotalsListedAreas) {
  ASSERT_EQ(Krlv({"20"}).status, 0);
  const std::string dirs = Screen("dirs20.ans");
  EXPECT_THAT(dirs, HasSubstr(ESC "[1m" + At(5, 45) + ESC "[36;44mCD"));
  EXPECT_THAT(dirs, Not(HasSubstr(ESC "[30;44m")));
  EXPECT_THAT(dirs, Not(HasSubstr("Sysop Only")));
  EXPECT_THAT(dirs, HasSubstr(At(6, 5) + ESC "[30;40m" + Padded("Members Lounge") + CRLF));
  EXPECT_THAT(dirs, Not(HasSubstr(ESC "[30;40m" + Padded("Uploads"))));
  // The last area by number is listed on row 6, so the footer is row 7.
  EXPECT_THAT(dirs, HasSubstr(At(7, 40) + ESC "[34;40mTOTALS >" CRLF ESC "[1m" + At(7, 69) + ESC "[32;40m652,624,456" CRLF
                              ESC "[1m" + At(7, 56) + ESC "[33;40m4,333" CRLF + kEndOfList));
}

// A level above FullAccessLevel: conferences above the level are left out
// and no area name is greyed.
TEST_F(LevelRunTest, LevelAboveFullAccessDropsHigherConferences) {
  ASSERT_EQ(Krlv({"20"}).status, 0);
  EXPECT_THAT(Screen("msg20.ans"), HasSubstr("Upstairs"));
  ASSERT_EQ(Krlv({"51"}).status, 0);
  const std::string msg = Screen("msg51.ans");
  EXPECT_THAT(msg, AllOf(HasSubstr("Main Board"), HasSubstr("Members Only"), Not(HasSubstr("Upstairs"))));
  EXPECT_THAT(Screen("dirs51.ans"), Not(HasSubstr(ESC "[30;40m" "Members")));
}

// ShowLockedAreas NO: everything that needs membership is left out of both.
TEST_F(LevelRunTest, ShowLockedNoLeavesOutMembersOnlyRecords) {
  mkboard::Board board = SmallBoard();
  board.settings.show_locked_areas = "no";
  WriteBoard(board);
  ASSERT_EQ(Krlv({"20"}).status, 0);
  EXPECT_THAT(Screen("msg20.ans"), AllOf(HasSubstr("Main Board"), Not(HasSubstr("Members Only"))));
  EXPECT_THAT(Screen("dirs20.ans"), AllOf(HasSubstr("Uploads"), Not(HasSubstr("Members Lounge"))));
}

// A message title of 74 characters fits with no blanks around it.
TEST_F(LevelRunTest, TitleOfSeventyFourCharactersFits) {
  mkboard::Board board = SmallBoard();
  board.settings.message_list_title = std::string(74, 'T');
  WriteBoard(board);
  const ProgramResult run = Krlv({"10"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(Screen("msg10.ans"), HasSubstr(ESC "[37;44m" + std::string(74, 'T') + ESC "[34;40m"));
}

// "M" writes no file list, so it never opens filearea.krd: a missing cache
// is not even created empty.
TEST_F(LevelRunTest, MessageListAloneLeavesTheAreaCacheUnopened) {
  fs::remove(dir_ / "filearea.krd");
  ASSERT_EQ(Krlv({"M"}).status, 0);
  EXPECT_FALSE(fs::exists(dir_ / "filearea.krd"));
  ASSERT_EQ(Krlv({"10"}).status, 0);
  EXPECT_TRUE(fs::exists(dir_ / "filearea.krd"));
}

// With MOFF the message list is not deleted first; a link at its name is
// replaced by the new list, never written through.
TEST_F(LevelRunTest, ListAtALinkReplacesTheLink) {
  fs::remove(screens() + "/msg0.ans");
  fs::create_symlink("/dev/full", screens() + "/msg0.ans");
  const ProgramResult run = Krlv({"MOFF"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(fs::is_symlink(screens() + "/msg0.ans"));
  EXPECT_TRUE(IsWholeList(Screen("msg0.ans")));
}

struct FailureCase {
  const char* name;
  void (*change)(mkboard::Board&);      // before the board is written
  const char* removed;                  // removed from the board after writing it, or ""
  const char* cause;                    // in the cause line
  std::vector<std::string> screens_after;
  std::vector<std::string> empty_files;  // files in ScreenDir left with length 0
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

const FailureCase kFailureCases[] = {
    {"MissingConfig", [](mkboard::Board&) {}, "KAVREN.CFG", "kavren.cfg: No such file or directory",
     kSeededScreens, {}},
    {"TenItems",
     [](mkboard::Board& b) {
       b.raw_config_lines = mkboard::ConfigLines(b.settings);
       b.raw_config_lines.pop_back();
     },
     "", "Input past end of file", kSeededScreens, {}},
    {"MissingDropFileDir", [](mkboard::Board& b) { b.settings.drop_file_dir = "${BOARD}/NODE1"; }, "NODE1",
     "TRIBBS.SYS: No such file or directory", kSeededScreens, {}},
    {"MissingBbsDataDir", [](mkboard::Board& b) { b.settings.bbs_data_dir = "${BOARD}/DATA"; }, "DATA",
     "FAREA.DAT: No such file or directory", {"notes.txt"}, {}},
    {"MissingScreenDir", [](mkboard::Board&) {}, "SCREENS", "dirs10.ans: No such file or directory", {}, {}},
    // A long message title fails before either list is in place.
    {"LongMessageTitle", [](mkboard::Board& b) { b.settings.message_list_title = std::string(75, 'T'); }, "",
     "title", {"notes.txt"}, {}},
    // A long file title fails after the message list is complete.
    {"LongFileTitle", [](mkboard::Board& b) { b.settings.file_list_title = std::string(75, 'T'); }, "", "title",
     {"msg10.ans", "notes.txt"}, {}},
};

class FailureExitTest : public LevelRunTest, public ::testing::WithParamInterface<FailureCase> {
 protected:
  void SetUp() override {}
};

TEST_P(FailureExitTest, EndsWithStatusOneAndNamesTheCause) {
  const FailureCase& c = GetParam();
  mkboard::Board board = SmallBoard();
  c.change(board);
  WriteBoard(board);
  if (*c.removed) fs::remove_all(dir_ / c.removed);
  const ProgramResult run = Krlv({"10"});
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = SplitLines(run.out);
  ASSERT_GE(lines.size(), 3u) << run.out;
  EXPECT_THAT(std::vector<std::string>(lines.end() - 3, lines.end()),
              ElementsAre(kFailureMessage, "", "Read KRLV.DOC..."));
  EXPECT_THAT(run.err, AllOf(StartsWith("krlv: "), HasSubstr(c.cause), EndsWith("\n")));
  EXPECT_EQ(SplitLines(run.err).size(), 1u) << run.err;
  EXPECT_THAT(EntryNames(screens()), ElementsAreArray(c.screens_after));
  for (const std::string& name : c.empty_files) EXPECT_EQ(Screen(name), "") << name;
  if (std::string(c.name) == "LongFileTitle") {
    EXPECT_TRUE(IsWholeList(Screen("msg10.ans")));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FailureExitTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kav::test
