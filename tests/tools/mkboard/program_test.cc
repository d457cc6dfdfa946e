// The board builder: the bytes it writes, read back at the offsets of the
// record layouts and through the programs' own readers, so a board made for
// a test is the board the test means.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/access_slice.h"
#include "common/byte_order.h"
#include "common/drop_file.h"
#include "common/file_list_count.h"
#include "common/host_records.h"
#include "common/record_layout.h"
#include "common/settings.h"
#include "dos/path_lookup.h"
#include "host/console.h"
#include "host/failure.h"
#include "host/text_input.h"
#include "support/flags.h"
#include "support/expect_failure.h"
#include "support/run_program.h"
#include "support/string_sink.h"
#include "support/temp_dir.h"
#include "tools/mkboard/board.h"
#include "tools/mkboard/board_description.h"
#include "tools/mkboard/file_list_line.h"
#include "tools/mkboard/host_records.h"
#include "tools/mkboard/synthetic_board.h"

namespace kav::mkboard {
namespace {

namespace fs = std::filesystem;
using kav::test::ReadFile;
using kav::test::StringSink;
using kav::test::TempDir;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The pointer looks into the string's own storage, so the string must stay alive and unchanged
// while it is used; that is why the tests keep each file in a named local. The offset isn't
// checked against the size, so callers assert the file's length first.
const unsigned char* Bytes(const std::string& s, size_t offset = 0) {
  return reinterpret_cast<const unsigned char*>(s.data()) + offset;
}

// Reads a list field by field and counts it by the update run's own rule.
AreaCounts CountList(const std::string& path) {
  TextInput input(path, TextInput::Open::kExisting);
  return CountFileList(input);
}

// Works from the parsed description, whose map lines may still hold ${BOARD}, and puts the
// directory in before the lines are parsed. The tests then resolve DOS paths through the same
// lines the board was written with.
DriveMap MapOf(const Board& board, const std::string& dir) {
  DriveMap map;
  // The range is a data member of the returned board, so a board returned by value lives until the
  // loop ends.
  for (const std::string& line : SubstituteBoardDir(board, dir).map_lines) map.AddLine(line);
  return map;
}

// A raw string, so the DOS backslashes stand as typed. The WrittenBoard tests repeat its values as
// literals: two conferences and three areas give 5 * 2 + 3 = 13 words a user in USERS.SUP, and the
// highest user number, 3, gives the number of user blocks. Adding a conference, an area or a user
// moves those offsets and sizes.
constexpr const char* kSmallBoard = R"(# two conferences, three areas, two users
map C:=${BOARD}/C
set datadir C:\BBS
set dropdir C:\BBS\NODE1
set screendir C:\BBS\SCREENS
set filetitle "Files, all of them"
drop record=3 name="Ann Example" level=20 com=2 rate=28800
conference name="General Chat" minlevel=5 aliases high=1234
conference name="Fido C" network="FidoNet" networked minlevel=-3 members=65535 high=-7
area name="Utilities" path=C:\FILES\UTIL list=C:\LISTS\UTIL.LST minlevel=10
file UTIL.ZIP 12345 03-14-95 "A description, with commas, and more"
file TINY.TXT 7 12-31-99
line    SHIFTED.ZIP     500  01-02-95  leading blanks move the columns
area name="CD Games" path=C:\CD\GAMES list=C:\LISTS\CD.LST members cdrom
dirfile BIG.ZIP 100000000
dirfile EMPTY.TXT 0
area name="Empty" path=C:\FILES\EMPTY list=C:\LISTS\EMPTY.LST emptylist noheader
user 3 member 2 grant 1 3=7
user 1 member 1
)";

// Parses and writes kSmallBoard anew for each test, since the framework builds a fresh fixture
// every time; no test sees files changed by another.
class WrittenBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    board = ParseBoardDescription(kSmallBoard);
    WriteBoard(board, dir.path());
  }
  // Takes a host path under the board directory, not a DOS path: C:\BBS is C/BBS here because the
  // description maps C: to ${BOARD}/C. Names must match in case on a case-sensitive file system.
  std::string At(const std::string& relative) const { return ReadFile(dir / relative); }

  TempDir dir;
  Board board;
};

// Reads the words at their layout offsets instead of through a record reader, so the writer is
// held to the layout itself. The two conferences take opposite values in the flags, and the second
// has negative numbers to show that the sign is kept.
TEST_F(WrittenBoard, ConferenceRecordsHoldEachFieldAtItsOffset) {
  namespace c = layout::conference;
  const std::string file = At("C/BBS/MCONF.DAT");
  // Must stop the test on a mismatch: the lines below read through raw pointers as far as the
  // second record and would run past the end of a shorter file.
  ASSERT_EQ(file.size(), 2 * c::kRecordLength);
  const unsigned char* first = Bytes(file);
  EXPECT_EQ(DecodeInt16(first + c::kMinLevel), 5);
  EXPECT_EQ(DecodeUint16(first + c::kIsNetworked), 0);
  EXPECT_EQ(DecodeUint16(first + c::kNeedsMembership), 0);
  EXPECT_EQ(DecodeUint16(first + c::kAliasesAllowed), 1);
  // Reads up to the first NUL, so this also shows that a name shorter than its field is ended by
  // one.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(first + c::kName)), "General Chat");
  EXPECT_EQ(DecodeInt32(first + c::kHighMessage), 1234);

  const unsigned char* second = Bytes(file, c::kRecordLength);
  EXPECT_EQ(DecodeInt16(second + c::kMinLevel), -3);
  EXPECT_EQ(DecodeUint16(second + c::kIsNetworked), 1);
  // The description says members=65535, and the word is stored as given, not reduced to 1. A
  // keyword without a value, such as aliases above, stores 1.
  EXPECT_EQ(DecodeUint16(second + c::kNeedsMembership), 0xFFFF);
  EXPECT_EQ(DecodeUint16(second + c::kAliasesAllowed), 0);
  // FieldText pads the text with blanks to its full width; "FidoNet" has 7 characters, so the rest
  // of the width is blanks.
  EXPECT_EQ(FieldText(second + c::kNetworkName, layout::kNameTextWidth),
            "FidoNet" + std::string(layout::kNameTextWidth - 7, ' '));
  EXPECT_EQ(DecodeInt32(second + c::kHighMessage), -7);
}

// The first record goes through the programs' own decoder and the second is read by raw offsets,
// so an error shared by writer and decoder would still show.
TEST_F(WrittenBoard, AreaRecordsHoldEachFieldAtItsOffset) {
  namespace a = layout::area;
  const std::string file = At("C/BBS/FAREA.DAT");
  ASSERT_EQ(file.size(), 3 * a::kRecordLength);
  const FileAreaRecord first = DecodeFileArea(Bytes(file));
  EXPECT_EQ(first.min_level, 10);
  EXPECT_FALSE(first.needs_membership);
  EXPECT_FALSE(first.is_cd_rom);
  // The list path has 17 characters; the remainder of the text width comes back as blanks.
  EXPECT_EQ(FieldText(first.list_path.data(), layout::kPathTextWidth),
            "C:\\LISTS\\UTIL.LST" + std::string(layout::kPathTextWidth - 17, ' '));
  const unsigned char* second = Bytes(file, a::kRecordLength);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(second + a::kName)), "CD Games");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(second + a::kAreaPath)), "C:\\CD\\GAMES");
  EXPECT_EQ(DecodeUint16(second + a::kNeedsMembership), 1);
  EXPECT_EQ(DecodeUint16(second + a::kIsCdRom), 1);
}

// Computes the place of each flag by hand, then reads the file once more through the programs'
// loader. The description names user 3 before user 1, so the blocks must follow the user numbers
// and not the order of the lines.
TEST_F(WrittenBoard, UsersSupHoldsEachUsersFlagsInItsOwnBlock) {
  // 2 conferences and 3 areas: 13 words a user; user u starts at word
  // (u - 1) * 13 + 1, word w at byte 2 * (w - 1).
  const std::string file = At("C/BBS/USERS.SUP");
  // Three blocks of 13 words, 78 bytes, though only users 1 and 3 are described: user 2 still
  // takes a block of zeros, otherwise user 3 would be read from the wrong place.
  ASSERT_EQ(file.size(), 3u * 13 * 2);
  std::vector<uint16_t> expected(3 * 13, 0);
  expected[1 - 1 + 1] = 1;       // user 1, conference 1: word 2
  expected[26 + 5 * 1 + 1] = 1;  // user 3, conference 2: word 27 + 5 + 1
  expected[26 + 10 + 0] = 1;     // user 3, area 1: word 27 + 10
  expected[26 + 10 + 2] = 7;     // user 3, area 3 (=7)
  // Every word is compared, the zeros too, so a flag written to a wrong word fails at both places.
  for (size_t w = 0; w < expected.size(); ++w) {
    EXPECT_EQ(DecodeUint16(Bytes(file, 2 * w)), expected[w]) << "word " << w + 1;
  }
  // The arguments are user 3, then the board's 2 conferences and 3 areas, from which the block's
  // position follows. The word 7 for area 3 comes back as a set flag just as 1 does.
  const UserAccessSlice slice = LoadUserAccessSlice(dir / "C/BBS/USERS.SUP", 3, 2, 3);
  EXPECT_EQ(test::FlagsOf(slice.membership), (std::vector<bool>{false, true}));
  EXPECT_EQ(test::FlagsOf(slice.granted), (std::vector<bool>{true, false, true}));
}

TEST(UsersSup, FlagWordsLandWhereALargeBoardsSliceReadsThem) {
  // 10 conferences, 20 areas, user 3: the slice starts at word 141; the
  // membership of conference 2 is word 147 (byte 292), the grant of area 1
  // word 191 (byte 380).
  const std::string file = EncodeUsersSup({{3, {{2, 1}}, {{1, 1}}}}, 10, 20);
  // A block is 5 * 10 + 20 = 70 words, so three users take 420 bytes, although only user 3 is
  // given.
  ASSERT_EQ(file.size(), 3u * 70 * 2);
  for (size_t byte = 0; byte < file.size(); byte += 2) {
    const uint16_t expected = (byte == 292 || byte == 380) ? 1 : 0;
    EXPECT_EQ(DecodeUint16(Bytes(file, byte)), expected) << "byte " << byte;
  }
}

TEST(UsersSup, RefusesFlagsOfConferencesOrAreasTheBoardLacks) {
  // Numbers count from 1, so with two conferences the first one refused is 3. The lines below
  // cover the lower end: area 0, and user 0 even when it carries no flags.
  EXPECT_FAILURE(EncodeUsersSup({{1, {{3, 1}}, {}}}, 2, 2), "cannot store USERS.SUP: user 1 names conference 3 of 2");
  EXPECT_FAILURE(EncodeUsersSup({{1, {}, {{0, 1}}}}, 2, 2), "cannot store USERS.SUP: user 1 names area 0 of 2");
  EXPECT_FAILURE(EncodeUsersSup({{0, {}, {}}}, 2, 2), "cannot store USERS.SUP: user record number 0 is below 1");
}

TEST(RecordText, FieldHoldsUpToItsWholeWidth) {
  namespace c = layout::conference;
  // Fills the field to its last byte, then adds one more character. A full field is stored without
  // a terminator of its own, and a longer name is refused, not cut short.
  Conference conference;
  conference.name = std::string(c::kNameWidth, 'N');  // no room for a NUL
  const std::string record = EncodeConferenceRecord(conference);
  EXPECT_EQ(record.substr(c::kName, c::kNameWidth), conference.name);
  // The byte after the full field is zero, so a reader that runs on to a NUL stops right at the
  // end of the name.
  EXPECT_EQ(record[c::kName + c::kNameWidth], '\0');
  conference.name += 'N';
  EXPECT_FAILURE(EncodeConferenceRecord(conference),
                 "cannot store conference name: \"" + conference.name + "\" is longer than 41 bytes");
}

TEST_F(WrittenBoard, ConfigHoldsTheElevenItemsThenTheMap) {
  // The builder writes the directory in normal form, so the expected text has to be normalised as
  // well.
  const std::string b = fs::path(dir.path()).lexically_normal().string();
  // The description sets only the three directories and the title; the other seven items are the
  // builder's defaults. The title goes out in quotes because it holds a comma, and the reader
  // below gives it back without them.
  const std::string items =
      "C:\\BBS\\NODE1\r\nC:\\BBS\r\nC:\\BBS\\SCREENS\r\n2400\r\nYES\r\n250\r\n"
      "\"Files, all of them\"\r\nMessage Conferences\r\nYES\r\nYES\r\n50\r\n";
  EXPECT_EQ(At("KAVREN.CFG"), items + "C:=" + b + "/C\r\n");
  StringSink sink;
  Console console(sink, ConsoleMode::kPlain);
  const kav::Settings settings = LoadSettings(console, dir / "KAVREN.CFG");
  EXPECT_EQ(settings.file_list_title, "Files, all of them");
  EXPECT_EQ(settings.full_access_level, 50);
  // Asks with a small letter for a drive mapped as C:, so the lookup must ignore case.
  EXPECT_EQ(settings.map.Drive('c'), b + "/C");
}

TEST_F(WrittenBoard, DropFileHoldsTheCallerOnItsLines) {
  const std::string drop = At("C/BBS/NODE1/TRIBBS.SYS");
  EXPECT_THAT(drop, StartsWith("3\r\nAnn Example\r\n"));
  // Nineteen line ends mean nineteen lines, the last one ended too. The parser keeps to the same
  // count: BadLinesNameTheirLineAndCause expects line20 to be refused.
  EXPECT_EQ(std::count(drop.begin(), drop.end(), '\n'), 19);
  const CallerInfo caller = ReadCallerInfo(dir / "C/BBS/NODE1/TRIBBS.SYS");
  EXPECT_EQ(caller.user_record_number, 3);
  EXPECT_EQ(caller.user_name, "Ann Example");
  EXPECT_EQ(caller.security_level, 20);
  EXPECT_EQ(caller.com_port, 2);
  EXPECT_EQ(caller.connect_rate, 28800);
}

// Follows the DOS paths as a program would, through the map and the directory lookup, instead of
// assuming where the builder put things.
TEST_F(WrittenBoard, EveryPathOfTheBoardReachesItsFileThroughTheDriveMap) {
  const DriveMap map = MapOf(board, dir.path());
  for (const Area& area : board.areas) {
    // A list is written when it has lines or is asked for empty.
    const bool listed = !area.list_lines.empty() || area.write_list;
    // Compares both ways: a list that has no lines and wasn't asked for must be absent, not merely
    // empty.
    EXPECT_EQ(fs::is_regular_file(ResolvePath(area.list, map)), listed) << area.list;
    EXPECT_TRUE(fs::is_directory(ResolvePath(area.path, map))) << area.path;
  }
  EXPECT_TRUE(fs::is_directory(ResolvePath("C:\\BBS\\SCREENS", map)));
  // Written in small letters on purpose; the lookup has to find the C/CD/GAMES directory whatever
  // the case.
  const std::string cd = ResolvePath("c:\\cd\\games", map);
  // This size has nine digits, more than the 8 columns of a list line hold, yet a file in an
  // area's directory may have it.
  EXPECT_EQ(fs::file_size(cd + "/BIG.ZIP"), 100000000u);
  EXPECT_EQ(fs::file_size(cd + "/EMPTY.TXT"), 0u);
  // With emptylist and noheader the file exists but has no bytes, not even header lines.
  EXPECT_EQ(At("C/LISTS/EMPTY.LST"), "");
}

TEST_F(WrittenBoard, ListEntriesStandWhereTheCounterReadsThem) {
  const std::string list = At("C/LISTS/UTIL.LST");
  const std::string entry =
      "UTIL.ZIP         12345  03-14-95 A description, with commas, and more\r\n";
  // The leading line end shows that the entry begins in column 1 and that something, here the
  // header, stands before it.
  EXPECT_THAT(list, HasSubstr("\r\n" + entry));
  // The header lines, the piece after each comma and the shifted raw line
  // are no entries; the two formatted ones are.
  const AreaCounts count = CountList(dir / "C/LISTS/UTIL.LST");
  // If the shifted raw line counted, there would be 3 files and 500 more bytes; the expected sum
  // is 12352.
  EXPECT_EQ(count.files, 2);
  EXPECT_EQ(count.bytes, 12345 + 7);
}

TEST(ListLine, ColumnsOfTheNameSizeAndDate) {
  // 99999999 is the largest size the 8 columns take, so it fills them with no blank before it; the
  // next number up is refused in the test below.
  const std::string line = FormatListLine({"A.ZIP", 99999999, "01-02-03", "Text"});
  EXPECT_EQ(line.substr(0, kListNameWidth), "A.ZIP" + std::string(9, ' '));
  EXPECT_EQ(line.substr(14, 8), "99999999");  // columns 15-22
  EXPECT_EQ(line.substr(22, 2), "  ");
  EXPECT_EQ(line.substr(24, 8), "01-02-03");  // columns 25-32
  EXPECT_EQ(line.substr(32), " Text");
  // Without a description the line ends right after the date, with no trailing blank.
  EXPECT_EQ(FormatListLine({"A.ZIP", 1, "01-02-03", ""}), "A.ZIP                1  01-02-03");
}

TEST(ListLine, RefusesWhatWouldMoveTheColumns) {
  const std::vector<std::pair<ListedFile, std::string>> bad = {
      {{"FIFTEEN_CHARS.Z", 1, "01-02-03", ""}, "cannot list file FIFTEEN_CHARS.Z: name must have 1 to 14 characters"},
      {{"", 1, "01-02-03", ""}, "cannot list file: name must have 1 to 14 characters"},
      {{"A.ZIP", 100000000, "01-02-03", ""}, "cannot list file A.ZIP: size 100000000 does not fit 8 columns"},
      {{"A.ZIP", -1, "01-02-03", ""}, "cannot list file A.ZIP: size -1 does not fit 8 columns"},
      {{"A.ZIP", 1, "1-02-03", ""}, "cannot list file A.ZIP: date \"1-02-03\" is not MM-DD-YY"},
      {{"A.ZIP", 1, "01/02/03", ""}, "cannot list file A.ZIP: date \"01/02/03\" is not MM-DD-YY"},
      {{"A.ZIP", 1, "01-02-03", "two\r\nlines"}, "cannot list file A.ZIP: description holds a line end"},
  };
  // Each entry breaks one rule only, so the message shows which check refused it. An empty name
  // can't be quoted, and its message leaves the name out.
  for (const auto& [file, message] : bad) {
    EXPECT_FAILURE(FormatListLine(file), message)
        << file.name << " " << file.size << " " << file.date;
  }
}

// Raw lines keep the columns for any texts, so a test can place a bad size
// or a short date exactly where the counter looks.
TEST(ListLine, RawTextsStandInTheSameColumns) {
  // Unlike FormatListLine, the raw form takes the size and date as text and refuses none of these.
  // Short sizes are set to the right of their 8 columns; a ninth character isn't cut but moves the
  // date from column 25 to column 26.
  const struct {
    const char* what;
    std::string line, expected;
  } cases[] = {
      {"valid fields as formatted", FormatRawListLine("A.ZIP", "1", "01-02-03", "Text"),
       FormatListLine({"A.ZIP", 1, "01-02-03", "Text"})},
      {"a size that is no number", FormatRawListLine("A.ZIP", "12K", "01-02-03"), "A.ZIP              12K  01-02-03"},
      {"an empty size", FormatRawListLine("A.ZIP", "", "01-02-03"), "A.ZIP                   01-02-03"},
      {"a size too wide pushes the rest", FormatRawListLine("A.ZIP", "123456789", "01-02-03"),
       "A.ZIP         123456789  01-02-03"},
      {"a short date, then the description", FormatRawListLine("A.ZIP", "5", "01-02-", "x"),
       "A.ZIP                5  01-02- x"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.line, c.expected) << c.what;
}

// A whole record file is its records end to end, in order.
TEST(HostRecords, WholeFilesAreTheirRecordsInOrder) {
  // Fields not named keep their defaults. The two records differ, so swapped records would change
  // the bytes.
  const Conference one{.name = "One", .min_level = 1}, two{.name = "Two", .network = "Net", .is_networked = 1};
  EXPECT_EQ(EncodeConferences({one, two}), EncodeConferenceRecord(one) + EncodeConferenceRecord(two));
  const Area a{.name = "A", .list = "C:\\A.LST"}, b{.name = "B", .is_cd_rom = 1};
  EXPECT_EQ(EncodeAreas({a, b}), EncodeAreaRecord(a) + EncodeAreaRecord(b));
  // No areas means no bytes: the file has no header or end mark of its own.
  EXPECT_EQ(EncodeAreas({}), "");
}

TEST(Substitution, BoardStandsForTheAbsoluteOutputDirectory) {
  TempDir dir;
  Board board = ParseBoardDescription(
      "map C:=${BOARD}/C\n"
      "cfg ${BOARD}\\NODE\n"
      "drop line9=${BOARD}${BOARD}\n"
      "area name=X path=${BOARD}/FILES list=C:\\X.LST\n"
      "file X.ZIP 10 01-01-95 ${BOARD}\n");
  // Holds a "/./" and a trailing slash, neither of which may appear in the substituted text. The
  // expected value of b relies on the temporary directory's own path being absolute and normal.
  const std::string written = dir.path() + "/./sub/";  // made absolute and normal
  WriteBoard(board, written);
  const std::string b = dir.path() + "/sub";
  // The one cfg line stands in place of all eleven items, while the map line still follows it. The
  // backslash typed after ${BOARD} stays as it was.
  EXPECT_EQ(ReadFile(b + "/KAVREN.CFG"), b + "\\NODE\r\nC:=" + b + "/C\r\n");
  // Both placeholders in one value are replaced, and the line ends on either side show that the
  // line holds nothing else.
  EXPECT_THAT(ReadFile(b + "/TRIBBS.SYS"), HasSubstr("\r\n" + b + b + "\r\n"));
  EXPECT_THAT(ReadFile(b + "/C/X.LST"), HasSubstr("01-01-95 " + b + "\r\n"));
  EXPECT_TRUE(fs::is_directory(b + "/FILES"));
  // No data directory is set here, so the record files land in the board directory itself.
  const std::string areas = ReadFile(b + "/FAREA.DAT");
  EXPECT_EQ(std::string(areas.c_str() + layout::area::kAreaPath), b + "/FILES");
}

TEST(Placement, ReusesAnEntryThatDiffersOnlyInCase) {
  TempDir dir;
  WriteBoard(
      ParseBoardDescription("map C:=${BOARD}/C\n"
                            "area name=A path=C:\\Files\\A list=C:\\Files\\A.LST emptylist\n"
                            "area name=B path=C:\\FILES\\B list=C:\\files\\b.lst emptylist\n"),
      dir.path());
  // The directory keeps the spelling that came first, Files, while a name not yet there keeps its
  // own: C:\files\b.lst becomes C/Files/b.lst.
  EXPECT_TRUE(fs::is_regular_file(dir / "C/Files/A.LST"));
  EXPECT_TRUE(fs::is_regular_file(dir / "C/Files/b.lst"));
  EXPECT_TRUE(fs::is_directory(dir / "C/Files/B"));
  // Only meaningful on a case-sensitive file system; elsewhere FILES would be found as Files and
  // the check would fail.
  EXPECT_FALSE(fs::exists(dir / "C/FILES"));
  // A directory made on the way to a file is reused as well, in a directory
  // whose names the builder already holds.
  TempDir other;
  WriteBoard(
      ParseBoardDescription("map C:=${BOARD}/C\n"
                            "area name=A path=C:\\FILES\\A list=C:\\A.LST emptylist\n"
                            "area name=B path=C:\\FILES\\B list=C:\\FILES\\NEW\\B.LST emptylist\n"
                            "area name=C path=C:\\FILES\\new list=C:\\C.LST emptylist\n"),
      other.path());
  // Area B's list creates NEW on its way, and area C's path then asks for the same directory as
  // new, so it must find the entry made a moment before.
  EXPECT_TRUE(fs::is_regular_file(other / "C/FILES/NEW/B.LST"));
  EXPECT_FALSE(fs::exists(other / "C/FILES/new"));
}

TEST(Placement, RefusesToWriteOutsideTheBoard) {
  // Each description, and the failure's text with {dir} for the directory
  // that holds the board.
  const std::vector<std::pair<std::string, std::string>> descriptions = {
      {"map C:=/\narea name=A path=C:\\X list=C:\\X.LST emptylist\n",
       "cannot place the file list of area A C:\\X.LST: it resolves to /X.LST, outside the board {dir}/board"},
      {"area name=A path=X list=..\\OUT.LST emptylist\n",
       "cannot place the file list of area A ..\\OUT.LST: it resolves to {dir}/OUT.LST, outside the board {dir}/board"},
      {"area name=A path=X list=D:\\UNMAPPED.LST emptylist\n",
       "cannot place the file list of area A D:\\UNMAPPED.LST: its drive is not mapped"},
      {"set datadir \\\n",
       "cannot place MCONF.DAT \\\\MCONF.DAT: it resolves to /MCONF.DAT, outside the board {dir}/board"},
      {"touch ${BOARD}/../x\n",
       "cannot place an empty file {dir}/board/../x: it resolves to {dir}/x, outside the board {dir}/board"},
  };
  for (const auto& [text, message] : descriptions) {
    TempDir dir;
    std::string expected = message;
    // Searches from the start after each replacement, which ends because the temporary path
    // doesn't itself contain {dir}; 5 is the length of that mark.
    for (size_t at; (at = expected.find("{dir}")) != std::string::npos;) expected.replace(at, 5, dir.path());
    // The board goes one level below the temporary directory, so a relative escape would land
    // where the two checks below can see it.
    EXPECT_FAILURE(WriteBoard(ParseBoardDescription(text), dir / "board"), expected) << text;
    EXPECT_FALSE(fs::exists(dir / "OUT.LST"));
    EXPECT_FALSE(fs::exists(dir / "x"));
  }
}

TEST(Placement, AnUnmappedAreaPathWithoutFilesIsOnlyRecorded) {
  TempDir dir;
  // A list on an unmapped drive is refused in the test above because it has to be written. An area
  // path with no files in it needs no place on the host, so the board is still made. LIST.TXT has
  // no drive and goes to the board directory.
  WriteBoard(ParseBoardDescription("area name=A path=Q:\\NOWHERE list=LIST.TXT emptylist\n"),
             dir.path());
  EXPECT_TRUE(fs::is_regular_file(dir / "LIST.TXT"));
}

TEST(Description, RawConfigLinesReplaceTheItems) {
  const Board board = ParseBoardDescription(
      "set minbaud 9600\ncfg C:\\BBS, C:\\DATA\ncfg\ncfg  \"quoted, item\"  \n");
  // One blank after the keyword is dropped and the rest is kept, so the third line begins with a
  // blank and ends with two. Quotes and commas aren't interpreted, and a bare cfg gives an empty
  // line.
  EXPECT_EQ(board.raw_config_lines,
            (std::vector<std::string>{"C:\\BBS, C:\\DATA", "", " \"quoted, item\"  "}));
  // Settings are still parsed and kept when raw lines are present.
  EXPECT_EQ(board.settings.min_baud, "9600");
}

TEST(Description, BadLinesNameTheirLineAndCause) {
  struct Case {
    const char* text;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"# fine\n\nconferense name=X\n", "board description line 3: unknown keyword \"conferense\""},
      {"file A.ZIP 1 01-01-95\n", "board description line 1: file before any area line"},
      {"area\nfile A.ZIP 1 1-1-95\n", "board description line 2: cannot list file A.ZIP: date"},
      {"area\r\nfile A.ZIP\r\n", "board description line 2: expected a file size"},
      {"conference name=X colour=red\n", "board description line 1: unknown attribute \"colour\""},
      {"conference minlevel=40000\n", "board description line 1: minlevel \"40000\" is not"},
      {"conference name\n", "board description line 1: name needs a value"},
      {"area name=\"open\n", "board description line 1: a double quote is not closed"},
      {"user 0 member 1\n", "board description line 1: user record number \"0\""},
      {"user 2 7\n", "board description line 1: \"7\" before member or grant"},
      {"set colour red\n", "board description line 1: unknown setting \"colour\""},
      {"drop line20=x\n", "board description line 1: line20 \"20\" is not"},
      {"area\ndirfile A.ZIP 10 extra\n", "board description line 2: unexpected text"},
  };
  for (const Case& c : cases) {
    try {
      ParseBoardDescription(c.text);
      // Without this a bad line that the parser accepted would pass unnoticed. It records the
      // failure and lets the remaining cases run.
      ADD_FAILURE() << "no failure for: " << c.text;
    } catch (const Failure& failure) {
      EXPECT_THAT(failure.what(), StartsWith(c.message)) << c.text;
    }
  }
}

TEST(Program, ReportsABadDescriptionAndWritesNothing) {
  TempDir dir;
  kav::test::WriteFile(dir / "board.txt", "map C:=${BOARD}/C\nbogus\n");
  const auto result = kav::test::RunProgram(MKBOARD_BIN, {"board.txt", "out"}, dir.path());
  // A bad description ends with status 1; a bad command line, in the test below, with 2.
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.err, HasSubstr("board description line 2: unknown keyword \"bogus\""));
  // The first line is valid and names the board directory, so this shows that the whole
  // description is parsed before anything is created.
  EXPECT_FALSE(fs::exists(dir / "out"));
}

// The command line: counts only with --synthetic and each a count, the
// words each form needs; a refusal writes nothing.
TEST(Program, RefusesACommandLineThatMakesNoBoard) {
  const struct {
    std::vector<std::string> args;
    std::string refusal;
  } cases[] = {
      {{"--areas", "3", "board.txt", "out"}, "option --areas needs --synthetic"},
      {{"--synthetic", "--areas", "many", "out"}, "option --areas: \"many\" is not a count"},
      {{"--synthetic", "--seed=-1", "out"}, "option --seed: \"-1\" is not a count"},
      {{"--synthetic"}, "no OUTDIR given"},
      {{"board.txt"}, "DESCRIPTION and OUTDIR are needed"},
      {{"board.txt", "out", "more"}, "unexpected argument more"},
  };
  TempDir dir;
  // board.txt is never created here, so the refusals must come from the arguments alone, before
  // the description is opened. One directory serves all the cases and must still be empty after
  // each.
  for (const auto& c : cases) {
    const auto result = kav::test::RunProgram(MKBOARD_BIN, c.args, dir.path());
    EXPECT_EQ(result.status, 2) << c.refusal;
    EXPECT_THAT(result.err, StartsWith("mkboard: " + c.refusal + "\nusage: mkboard "));
    EXPECT_TRUE(kav::test::EntryNames(dir.path()).empty()) << c.refusal;
  }
}

// Options stand anywhere; after "--" an OUTDIR may begin with a dash.
TEST(Program, WritesASyntheticBoardWhereverItsOptionsStand) {
  TempDir dir;
  // Mixes --areas=2 with the two-word form --conferences 3, and puts --synthetic between them, so
  // neither the form nor the order may matter.
  const auto result = kav::test::RunProgram(
      MKBOARD_BIN, {"--areas=2", "--synthetic", "--conferences", "3", "--lines", "4", "--", "-out"}, dir.path());
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "mkboard: board written to -out\n");
  EXPECT_TRUE(fs::exists(dir / "-out/KAVREN.CFG"));
}

TEST(Synthetic, ListsHoldTheAskedNumberOfEntries) {
  TempDir dir;
  SyntheticOptions options;
  options.conferences = 7;
  options.areas = 41;  // area 40 lies on the CD-ROM
  options.lines = 300;
  options.users = 3;
  WriteSyntheticBoard(options, dir.path());
  // Builds the board a second time to learn its paths and sizes, so the same options must always
  // give the same board; anything random has to follow from the options.
  const Board board = MakeSyntheticBoard(options);
  const DriveMap map = MapOf(board, dir.path());
  for (const Area& area : board.areas) {
    const AreaCounts count = CountList(ResolvePath(area.list, map));
    // Stops at the first list that is off, since every counted entry has to be well formed for the
    // number to reach 300.
    ASSERT_EQ(count.files, options.lines) << area.list;
    EXPECT_GT(count.bytes, 0);
  }
  // Index 39 is area 40, the one on the CD-ROM, so the test needs at least 40 areas.
  const Area& cd = board.areas[39];
  ASSERT_TRUE(cd.is_cd_rom);
  for (const DirFile& file : cd.dir_files) {
    EXPECT_EQ(fs::file_size(ResolvePath(cd.path + "\\" + file.name, map)),
              static_cast<uintmax_t>(file.size));
  }
  EXPECT_EQ(fs::file_size(ResolvePath("C:\\TRIBBS\\MCONF.DAT", map)),
            7 * layout::conference::kRecordLength);
  // Three users of 5 * 7 + 41 = 76 words each, 456 bytes.
  EXPECT_EQ(fs::file_size(ResolvePath("C:\\TRIBBS\\USERS.SUP", map)), 3u * (5 * 7 + 41) * 2);
}

// Keeps the demo description usable: it must parse, write, and give each area a list with at least
// one counted entry, and its configuration and drop file must load through the programs' own
// readers.
TEST(DemoBoard, WritesAndEveryAreaReachesItsList) {
  TempDir dir;
  const Board board = ParseBoardDescription(ReadFile(std::string(SOURCE_DIR) + "/demo/board.txt"));
  WriteBoard(board, dir.path());
  const DriveMap map = MapOf(board, dir.path());
  for (const Area& area : board.areas) {
    EXPECT_GT(CountList(ResolvePath(area.list, map)).files, 0) << area.name;
  }
  EXPECT_TRUE(fs::is_directory(ResolvePath(board.settings.screen_dir, map)));
  EXPECT_TRUE(fs::is_regular_file(dir / "modem.out"));
  StringSink sink;
  Console console(sink, ConsoleMode::kPlain);
  kav::Settings settings = LoadSettings(console, dir / "KAVREN.CFG");
  // Changes the settings in place, which is why they aren't const here; the even title length is
  // checked after this call.
  ExtendTitles(settings);
  EXPECT_EQ(settings.file_list_title.size() % 2, 0u);
  // The drop file is found from the loaded settings, not from a fixed path, so the configured
  // directory and the drive map must agree with where the builder put it.
  EXPECT_EQ(ReadCallerInfo(console, BoardPaths(settings)).connect_rate, 28800);
}

}  // namespace
}  // namespace kav::mkboard
