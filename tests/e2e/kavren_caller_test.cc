// The built kavren run by a board at a caller's logon, on boards made with
// the board builder: every gate and command word with its console text and
// the screens it leaves, the wait notice, the local-logon question on a pipe
// and on a pseudo-terminal, and the failure exit.
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/area_caches.h"
#include "common/number_text.h"
#include "screens/list_rows.h"
#include "support/board_with_caches.h"
#include "support/pty_program.h"
#include "support/run_program.h"
#include "support/screen_bytes.h"
#include "support/temp_dir.h"
#include "tools/mkboard/board.h"

namespace kav {
namespace {

using mkboard::Area;
using mkboard::Conference;
using test::Padded;

// Console texts of a caller run in plain mode.
const std::string kHead =
    "READING KAVREN.CFG...\n"
    "READING TRIBBS.SYS...\n"
    "Deleting last callers KAV-REN screens...\n"
    "\n";
// Printed between kHead and kBanner when the wait notice reached the caller's device. Runs whose
// copy fails show a different line in the same place, and local callers show none.
const std::string kCopied = "        1 file(s) copied\n";
const std::string kBanner =
    "\n"
    "KAV-REN version:3.0          KAVern REcord Navigator\n"
    "ANSI conference and file area lists for TriBBS\n"
    "\n"
    "Custom creating KAVREN ANSI LISTS for: Jane Caller\n";
const std::string kQuestion = "LOCAL LOGON.  Execute KAV-REN ?  (Y/n)\n";
const std::string kFailureMessage =
    "KAV-REN encountering unknown ERROR.......Disengaging KAV-REN !!!\n"
    "\n"
    "Read KAVREN.DOC...\n";

// Builds the progress lines for records 1 to `count`, with two blanks before and after each
// number: Progress("X #", 2) gives "X #  1  \nX #  2  \n". A count of 0 gives an empty string.
std::string Progress(const std::string& text, int count) {
  std::string lines;
  for (int n = 1; n <= count; ++n) lines += text + "  " + std::to_string(n) + "  \n";
  return lines;
}
// The 4 is the number of conferences that CallerRun adds, not of those listed: conference 2 is
// left out of the list for this caller but still counts in the progress. The same holds for file
// area 3 in kFileProgress. Adding a conference or area to the fixture means changing these counts
// too.
const std::string kMessageProgress = Progress("KAVREN processing MESSAGE Conference #", 4);
const std::string kFileProgress = Progress("KAVREN processing FILE Area #", 4);

// What a run leaves of one kind of screen (msgall.* or dirsall.*).
enum class Left { kOld, kNone, kNew };

// A small board: a local caller at level 20, member of conference 4;
// FullAccessLevel 50, ShowLockedAreas YES. The caches hold each
// conference's and area's name and counts, as an update run leaves them.
class CallerRun : public testing::Test {
 protected:
  // Order matters here: conferences and areas are numbered from 1 as they are added, and the
  // expected lists, the membership and the progress texts refer to those numbers. The caller
  // should see conferences 1, 3 and 4, and areas 1, 2 and 4, the last two greyed.
  CallerRun() {
    Conference& main = AddConference("Main Board", 2841);
    main.aliases_allowed = 1;
    AddConference("Members Lounge", 57).needs_membership = 1;  // the caller is not a member
    Conference& netmail = AddConference("FidoNet Netmail", 0);
    netmail.network = "FidoNet";
    netmail.is_networked = 1;
    netmail.min_level = 10;
    // Membership outweighs the level: this conference asks for level 90 and the caller has 20, yet
    // ExpectedMessageList holds it.
    Conference& sysops = AddConference("Co-Sysops", 96);  // the caller is a member
    sysops.needs_membership = 1;
    sysops.min_level = 90;

    AddArea("Utilities", "UTIL", {1234567, 89});
    Area& cd = AddArea("Shareware CD", "CD", {650123456, 4321});  // above level 20: greyed
    cd.min_level = 40;
    cd.is_cd_rom = 1;
    // The counts of 5 bytes and 1 file must stay out of the footer totals, so a left-out area that
    // was still summed would show as 651,358,128 and 4,413.
    AddArea("Sysop Only", "SYSOP", {5, 1}).min_level = 60;  // above FullAccessLevel: left out
    AddArea("Members Uploads", "MEMBERS", {100, 2}).needs_membership = 1;  // locked, shown greyed

    mkboard::User user;
    user.record_number = 1;
    // The 4 is the number of "Co-Sysops", the fourth conference added above; moving that
    // conference would give the membership to another one.
    user.memberships.push_back({4, 1});
    board_.users.push_back(user);
  }

  // Returns a reference into board_.conferences for setting further fields. Finish with it before
  // the next call, as the constructor does, because adding an element may move the earlier ones.
  Conference& AddConference(const std::string& name, int32_t high_message) {
    Conference& c = board_.conferences.emplace_back();
    c.name = name;
    c.high_message = high_message;
    return c;
  }

  // Keeps counts_ in step with board_.areas: both grow by one here, so area n has its counts at
  // counts_[n - 1]. An area put into the board by another way would shift the counts of those
  // after it. The directory "UTIL" gives the path ${BOARD}\FILES\UTIL and the list
  // ${BOARD}\FILES\UTIL.LST.
  Area& AddArea(const std::string& name, const std::string& dir, test::CachedAreaCounts counts) {
    counts_.push_back(counts);
    Area& a = board_.areas.emplace_back();
    a.name = name;
    a.path = "${BOARD}\\FILES\\" + dir;
    a.list = "${BOARD}\\FILES\\" + dir + ".LST";
    return a;
  }

  // A remote caller on COM2, which reaches the file modem.out.
  void Remote(const std::string& rate = "28800") {
    // Changes only the board in memory, so it has to come before Prepare or Run, which write the
    // board to disk. The device is an ordinary file, which lets a test read back what was sent to
    // the caller.
    board_.drop.lines[mkboard::DropFile::kComPort] = "2";
    board_.drop.lines[mkboard::DropFile::kConnectRate] = rate;
    board_.map_lines.push_back("COM2:=${BOARD}/modem.out");
    board_.empty_files.push_back("${BOARD}/modem.out");
  }

  // Writes the board, its caches and the previous caller's screens.
  void Prepare() {
    // The board goes to disk first, then the old screens are planted beside it. msgother.ans
    // shares the "msg" prefix with the message screens, so a deletion by too wide a pattern would
    // take it too and ExpectLeft would notice. With plant_old_screens_ false that file is missing
    // as well, so such a test cannot use ExpectLeft.
    test::WriteBoardWithCaches(board_, counts_, dir_.path());
    if (!plant_old_screens_) return;
    test::WriteFile(Screens("msgall.ans"), "previous message list");
    test::WriteFile(Screens("MSGALL.BAK"), "older message list");
    test::WriteFile(Screens("dirsall.ans"), "previous file list");
    test::WriteFile(Screens("DIRSALL.BAK"), "older file list");
    test::WriteFile(Screens("msgother.ans"), "not the caller's");
  }

  // Starts kavren on the board as it now lies on disk. Tests that damage or add files call
  // Prepare, make their change and then call this; Run would write the board again over the
  // change.
  test::ProgramResult Kavren(const std::vector<std::string>& args = {}, const std::string& input = "") {
    return test::RunProgram(KAVREN_BIN, args, dir_.path(), input);
  }

  // Writes everything anew before the start, so a test may call it in a loop and each pass begins
  // with the previous caller's screens in place.
  test::ProgramResult Run(const std::vector<std::string>& args = {}, const std::string& input = "") {
    Prepare();
    return Kavren(args, input);
  }

  std::string Screens(const std::string& name) const { return dir_ / ("SCREENS/" + name); }

  // The two lists this board gives its caller.
  std::string ExpectedMessageList() const {
    // The rows close up while the conferences keep their own numbers: conference 1 stands on row
    // 3, conference 3 on row 4 and conference 4 on row 5.
    std::string bytes = test::kTopOfFile + test::Title("Message Conferences ") + test::kMessageHeading + CRLF;
    long long row = 3;
    for (uint64_t n : {1, 3, 4}) bytes += Row(n, row++);
    return bytes + test::kMessageFooter;
  }

  std::string ExpectedFileList() const {
    // Areas 1, 2 and 4 take rows 3, 4 and 5, and the footer row 6. The totals cover the three
    // shown areas, greyed ones included: 1,234,567 + 650,123,456 + 100 = 651,358,123 bytes and 89
    // + 4,321 + 2 = 4,412 files.
    return test::kTopOfFile + test::Title("File Areas") + test::kFileHeading + CRLF + AreaRow(1, 3, false) +
           AreaRow(2, 4, true) + AreaRow(4, 5, true) + test::FileFooter(6, "651,358,123", "4,412");
  }

  // `n` is the conference's number from 1, `row` its line on the screen. The bytes come from
  // screen::ConferenceRow, the program's own row builder, so these tests check which rows appear,
  // where and with what values; they would not notice a change in the row format itself.
  std::string Row(uint64_t n, long long row) const {
    const Conference& c = board_.conferences[n - 1];
    ConferenceRecord record;
    record.is_networked = c.is_networked;
    record.aliases_allowed = c.aliases_allowed;
    record.high_message = c.high_message;
    return screen::ConferenceRow(n, row, record, {Padded(c.name, 40), Padded(c.network, 15)});
  }

  // Takes the counts from counts_, not from the board, because the program is to show what the
  // caches hold. As in Row, the program's own builder makes the bytes, so only the choice of area,
  // row, values and greying is tested.
  std::string AreaRow(uint64_t n, long long row, bool greyed) const {
    const Area& a = board_.areas[n - 1];
    FileAreaRecord record;
    record.is_cd_rom = a.is_cd_rom;
    const test::CachedAreaCounts& counts = counts_[n - 1];
    return screen::AreaRow(n, row, record,
                           {counts.bytes, counts.files, Padded(a.name, 40), FormatCountField(counts.bytes),
                            FormatCountField(counts.files)},
                           greyed, 0);
  }

  // Checks what is left of msgall.* ("msgall") or dirsall.* ("dirsall").
  void ExpectLeft(const std::string& kind, Left left) const {
    // Needs the screens that Prepare plants. The name "msgall" selects the message screens; any
    // other value is treated as the file screens.
    SCOPED_TRACE(kind);
    const std::string screen = Screens(kind + ".ans"), backup = Screens(kind == "msgall" ? "MSGALL.BAK" : "DIRSALL.BAK");
    switch (left) {
      case Left::kOld:
        EXPECT_EQ(test::ReadFile(screen), kind == "msgall" ? "previous message list" : "previous file list");
        // Only the presence of the backup is checked here, not its text.
        EXPECT_TRUE(test::Exists(backup));
        break;
      case Left::kNone:
        EXPECT_FALSE(test::Exists(screen));
        EXPECT_FALSE(test::Exists(backup));
        break;
      case Left::kNew:
        EXPECT_EQ(test::ReadFile(screen), kind == "msgall" ? ExpectedMessageList() : ExpectedFileList());
        // A new list comes without a backup: the deletion step removes the old .BAK together with
        // the old screen, and writing the list makes no other.
        EXPECT_FALSE(test::Exists(backup));
        break;
    }
    // Checked for every outcome, since no command word or gate may touch a screen that is not one
    // of the two lists.
    EXPECT_EQ(test::ReadFile(Screens("msgother.ans")), "not the caller's");
  }

  test::TempDir dir_;
  mkboard::Board board_;
  // Parallel to board_.areas, index for index; AddArea keeps the two equal in length.
  std::vector<test::CachedAreaCounts> counts_;
  // Set to false before Prepare or Run for a board on which no earlier caller has left screens.
  bool plant_old_screens_ = true;
};

TEST_F(CallerRun, RemoteCallerGetsBothListsAndTheWaitNotice) {
  Remote();
  const test::ProgramResult r = Run();
  EXPECT_EQ(r.status, 0) << r.err;
  // Expects the success line kCopied, so the notice reached the device before the banner came up.
  // The bytes of the notice are checked in AnEarlierWaitNoticeIsReplaced.
  EXPECT_EQ(r.out, kHead + kCopied + kBanner + kMessageProgress + kFileProgress);
  EXPECT_EQ(r.err, "");
  ExpectLeft("msgall", Left::kNew);
  ExpectLeft("dirsall", Left::kNew);
}

// One start of kavren: what is changed on the board, the command line and
// keyboard, and what the run shows and leaves.
struct GateCase {
  const char* name;
  // Applied to the board in memory before it is written to disk.
  std::function<void(mkboard::Board&)> setup;
  std::vector<std::string> args;
  std::string input;
  // The whole of standard output, compared exactly, so an extra line fails the case.
  std::string out;
  Left messages, files;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

void Nothing(mkboard::Board&) {}
// The value is captured by copy because the returned function runs long after this call has ended.
// The same goes for Level and RemoteAt.
std::function<void(mkboard::Board&)> LocalLogon(const std::string& value) {
  return [value](mkboard::Board& b) { b.settings.local_logon = value; };
}
// Sets LocalLogon along with the level; the default YES keeps the local-logon gate from ending the
// run, so that the level alone decides.
std::function<void(mkboard::Board&)> Level(const std::string& level, const std::string& local_logon = "YES") {
  return [=](mkboard::Board& b) {
    b.drop.lines[mkboard::DropFile::kSecurityLevel] = level;
    b.settings.local_logon = local_logon;
  };
}
// A remote caller whose COM port reaches no device.
std::function<void(mkboard::Board&)> RemoteAt(const std::string& rate, const std::string& local_logon = "YES") {
  // The connect rate is what makes the caller remote, not the port: LocalCallerGetsNoWaitNotice
  // sets a port alone and still counts as local. Port 0 has no mapping, so a run that passes the
  // gates prints kNoDevice and goes on.
  return [=](mkboard::Board& b) {
    b.drop.lines[mkboard::DropFile::kComPort] = "0";
    b.drop.lines[mkboard::DropFile::kConnectRate] = rate;
    b.settings.local_logon = local_logon;
  };
}

const std::string kNoDevice = "Cannot copy to COM0: device not available\n";
// The same failure is told twice: kNoDevice on standard output in the style of a copy command, and
// this line with the cause on standard error.
const std::string kNoDeviceWarning =
    "kavren: warning: the wait notice was not sent: cannot open COM0: (no host device is mapped for it)\n";
const std::string kWholeRun = kBanner + kMessageProgress + kFileProgress;

class Gates : public CallerRun, public testing::WithParamInterface<GateCase> {};

TEST_P(Gates, ShowTheirTextAndLeaveTheirScreens) {
  const GateCase& c = GetParam();
  // Must come before Run, which writes board_ to disk; a later change would not reach the program.
  c.setup(board_);
  const test::ProgramResult r = Run(c.args, c.input);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, c.out);
  // The expected standard error follows from the expected console text: a case that shows
  // kNoDevice must also give the warning, and the others must leave standard error empty.
  EXPECT_EQ(r.err, c.out.find(kNoDevice) != std::string::npos ? kNoDeviceWarning : "");
  ExpectLeft("msgall", c.messages);
  ExpectLeft("dirsall", c.files);
}

using L = Left;
// Case and leading blanks do not matter in a command word, but a trailing blank does. "M" and "F"
// delete both kinds of screen and write one, so the other kind ends as kNone. "MOFF" and "FOFF"
// leave the named kind alone from the start, so its old screens stay as kOld. An unknown word acts
// like an empty one, and the arguments "M" and "OFF" together form such an unknown word, not
// "MOFF".
INSTANTIATE_TEST_SUITE_P(
    Words, Gates,
    testing::Values(
        GateCase{"EmptyWord", Nothing, {}, "", kHead + kWholeRun, L::kNew, L::kNew},
        GateCase{"Off", Nothing, {"OFF"}, "", kHead + "TURNING OFF KAV-REN...\n", L::kNone, L::kNone},
        GateCase{"OffInSmallLetters", Nothing, {"off"}, "", kHead + "TURNING OFF KAV-REN...\n", L::kNone, L::kNone},
        GateCase{"OffAfterBlanks", Nothing, {"  Off"}, "", kHead + "TURNING OFF KAV-REN...\n", L::kNone, L::kNone},
        GateCase{"M", Nothing, {"M"}, "", kHead + kBanner + kMessageProgress, L::kNew, L::kNone},
        GateCase{"F", Nothing, {"f"}, "", kHead + kBanner + kFileProgress, L::kNone, L::kNew},
        // "F " is no command word: both kinds are deleted and both written.
        GateCase{"FWithTrailingBlank", Nothing, {"F "}, "", kHead + kWholeRun, L::kNew, L::kNew},
        GateCase{"MOff", Nothing, {"MOFF"}, "", kHead + kBanner + kFileProgress, L::kOld, L::kNew},
        GateCase{"FOff", Nothing, {"foff"}, "", kHead + kBanner + kMessageProgress, L::kNew, L::kOld},
        GateCase{"OtherWord", Nothing, {"HELLO"}, "", kHead + kWholeRun, L::kNew, L::kNew},
        GateCase{"TwoWordsAreOneText", Nothing, {"M", "OFF"}, "", kHead + kWholeRun, L::kNew, L::kNew}),
    [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// The deletion step runs before these gates, so a run that is turned away still leaves neither
// list. The rate is compared first: 300 with LocalLogon NO and the word "M" shows only the rate
// text. A rate equal to the minimum passes, 2400 against 2400. An empty LocalLogon counts as YES.
INSTANTIATE_TEST_SUITE_P(
    Callers, Gates,
    testing::Values(
        GateCase{"RateBelowMinBaud", RemoteAt("1200"), {}, "",
                 kHead + " 1200  BAUD RATE TOO SLOW / not creating KAVREN...\n", L::kNone, L::kNone},
        GateCase{"RateEqualToMinBaud", RemoteAt("2400"), {}, "", kHead + kNoDevice + kWholeRun, L::kNew, L::kNew},
        GateCase{"RateBelowMinBaudBeforeOtherGates", RemoteAt("300", "NO"), {"M"}, "",
                 kHead + " 300  BAUD RATE TOO SLOW / not creating KAVREN...\n", L::kNone, L::kNone},
        GateCase{"MailRun", Level("250"), {}, "", kHead + "MAIL RUN...........Bypassing KAV-REN...\n", L::kNone,
                 L::kNone},
        // The mail-run gate comes before the local-logon question, which is not asked.
        GateCase{"MailRunIsNotAsked", Level("250", "ASK"), {}, "y",
                 kHead + "MAIL RUN...........Bypassing KAV-REN...\n", L::kNone, L::kNone},
        GateCase{"LocalNo", LocalLogon("NO"), {}, "",
                 kHead + "LOCAL logon!  KAV-REN configured NOT to process...\n", L::kNone, L::kNone},
        GateCase{"LocalNoInSmallLetters", LocalLogon("no"), {}, "",
                 kHead + "LOCAL logon!  KAV-REN configured NOT to process...\n", L::kNone, L::kNone},
        // At the end of input no answer can come: the run goes on. (Answers
        // typed once the question is out: QuestionOnAPipe below.)
        GateCase{"LocalAskWithoutInput", LocalLogon("ask"), {}, "", kHead + kQuestion + kWholeRun, L::kNew, L::kNew},
        GateCase{"LocalYes", LocalLogon("YES"), {}, "", kHead + kWholeRun, L::kNew, L::kNew},
        GateCase{"LocalEmpty", LocalLogon(""), {}, "", kHead + kWholeRun, L::kNew, L::kNew},
        // LocalLogon concerns only local logons.
        GateCase{"RemoteWithLocalNo", RemoteAt("9600", "NO"), {}, "", kHead + kNoDevice + kWholeRun, L::kNew,
                 L::kNew}),
    [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// The same gates on a terminal, where each text has its colour: the
// deletion notice in light grey, the interpreter's messages in black, the
// gates in light cyan, a refused local logon in cyan. A line end reaches
// the terminal as CR LF.
struct TerminalGateCase {
  const char* name;
  std::function<void(mkboard::Board&)> setup;
  std::vector<std::string> args;
  // Without the closing colour reset, which the test itself adds after it.
  std::string gate;  // what follows the deletion step
};

void PrintTo(const TerminalGateCase& c, std::ostream* os) { *os << c.name; }

class GatesOnATerminal : public CallerRun, public testing::WithParamInterface<TerminalGateCase> {};

TEST_P(GatesOnATerminal, ShowTheirTextInTheirColours) {
  const TerminalGateCase& c = GetParam();
  c.setup(board_);
  Prepare();
  test::LiveProgram kavren(test::LiveProgram::Kind::kTerminal, KAVREN_BIN, c.args, dir_.path());
  EXPECT_EQ(kavren.Wait(), 0);
  // Compared as a whole, colour codes included, once Wait has seen the run end. None of these
  // gates asks for a key, so nothing has to be typed.
  EXPECT_EQ(kavren.output(),
            "READING KAVREN.CFG...\r\nREADING TRIBBS.SYS...\r\n" ESC "[37mDeleting last callers KAV-REN screens...\r\n"
            ESC "[30m\r\n" + c.gate + ESC "[0m");
}

// Some cases have two colour codes in a row with no text between them, such as light cyan followed
// by cyan for the refused local logon. They are part of the exact bytes, so dropping a code
// without visible effect would still fail here.
INSTANTIATE_TEST_SUITE_P(
    Ends, GatesOnATerminal,
    testing::Values(
        TerminalGateCase{"Off", Nothing, {"OFF"}, ESC "[96mTURNING OFF KAV-REN...\r\n"},
        TerminalGateCase{"RateBelowMinBaud", RemoteAt("1200"), {},
                         ESC "[96m" ESC "[96m 1200  BAUD RATE TOO SLOW / not creating KAVREN...\r\n"},
        TerminalGateCase{"MailRun", Level("250"), {}, ESC "[96mMAIL RUN...........Bypassing KAV-REN...\r\n"},
        TerminalGateCase{"LocalNo", LocalLogon("No"), {},
                         ESC "[96m" ESC "[36mLOCAL logon!  KAV-REN configured NOT to process...\r\n"}),
    [](const testing::TestParamInfo<TerminalGateCase>& info) { return std::string(info.param.name); });

TEST_F(CallerRun, UpdateReadsNoDropFileAndDeletesNothing) {
  for (const char* word : {"UPDATE", "cdupdate"}) {
    SCOPED_TRACE(word);
    // Run plants the old screens again for each word, so the second word is not judged by what the
    // first one left.
    const test::ProgramResult r = Run({word});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("READING TRIBBS.SYS..."), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Deleting last callers"), std::string::npos) << r.out;
    ExpectLeft("msgall", Left::kOld);
    ExpectLeft("dirsall", Left::kOld);
  }
}

TEST_F(CallerRun, DeletionWithNothingToDeleteSaysSo) {
  plant_old_screens_ = false;
  const test::ProgramResult both = Run({"OFF"});
  // One "File not found" for each kind of screen.
  EXPECT_EQ(both.out, kHead + "File not found\nFile not found\nTURNING OFF KAV-REN...\n");
  // "MOFF" does not look for message screens at all.
  const test::ProgramResult one = Kavren({"MOFF"});
  // The 16 bytes are "File not found\n", which is 15, and the line end that opens the banner. A
  // second "File not found" would stand in that place, so this shows that only one kind was looked
  // for.
  EXPECT_EQ(one.out.substr(0, kHead.size() + 16), kHead + "File not found\n\n");
}

TEST_F(CallerRun, AnEarlierWaitNoticeIsReplaced) {
  Remote();
  Prepare();
  // Planted between Prepare and Kavren. The exact comparisons below would show any of this text
  // that survived, both in the file and in what was sent to the device.
  test::WriteFile(dir_ / "krwait.txt", "a longer notice left from an earlier call\r\n\r\n\r\n\r\n\r\n");
  const test::ProgramResult r = Kavren();
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string notice = " \r\nEngaging KAV-REN 3.0\r\nANSI conference and file area lists for TriBBS\r\n \r\n";
  EXPECT_EQ(test::ReadFile(dir_ / "krwait.txt"), notice);
  EXPECT_EQ(test::ReadFile(dir_ / "modem.out"), notice);
}

TEST_F(CallerRun, LocalCallerGetsNoWaitNotice) {
  // The device is mapped and the port is set, so the notice could be delivered; it is missing only
  // because the caller is local.
  board_.map_lines.push_back("COM2:=${BOARD}/modem.out");
  board_.empty_files.push_back("${BOARD}/modem.out");
  board_.drop.lines[mkboard::DropFile::kComPort] = "2";
  const test::ProgramResult r = Run();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(test::Exists(dir_ / "krwait.txt"));
  EXPECT_EQ(test::ReadFile(dir_ / "modem.out"), "");
}

TEST_F(CallerRun, AComDeviceThatCannotBeOpenedCostsOnlyAConsoleLine) {
  board_.drop.lines[mkboard::DropFile::kComPort] = "2";
  board_.drop.lines[mkboard::DropFile::kConnectRate] = "14400";
  // The port has a mapping here, unlike in the RemoteAt cases, but the file behind it cannot be
  // created because its directory does not exist. The console line therefore carries the system's
  // reason.
  board_.map_lines.push_back("COM2:=${BOARD}/no such dir/modem");
  const test::ProgramResult r = Run();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, kHead + "Cannot copy to COM2: No such file or directory\n" + kWholeRun);
  ExpectLeft("msgall", Left::kNew);
  ExpectLeft("dirsall", Left::kNew);
}

TEST_F(CallerRun, TitlesOf74CharactersFillTheLineBetweenTheShades) {
  board_.settings.message_list_title = std::string(74, 'M');
  board_.settings.file_list_title = std::string(74, 'F');
  const test::ProgramResult r = Run();
  EXPECT_EQ(r.status, 0) << r.err;
  // The title has to follow the shade bar directly and be followed directly by the next colour
  // code, so a single blank of padding on either side would fail. One character more is refused;
  // see MessageListTitleOver74CharactersLeavesNeitherList.
  EXPECT_NE(test::ReadFile(Screens("msgall.ans")).find(test::kShadeBar + std::string(74, 'M') + ESC "[34;40m"),
            std::string::npos);
  EXPECT_NE(test::ReadFile(Screens("dirsall.ans")).find(test::kShadeBar + std::string(74, 'F') + ESC "[34;40m"),
            std::string::npos);
}

// A serial line whose output is held (flow control off) takes nothing:
// the copy gives up at its time limit with one console line, and the run
// goes on.
TEST_F(CallerRun, AComDeviceThatBlocksCostsOnlyAConsoleLine) {
  int master, line;
  ASSERT_EQ(::openpty(&master, &line, nullptr, nullptr, nullptr), 0);
  struct termios raw;
  ::tcgetattr(line, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(line, TCSANOW, &raw);
  // Holding the output is a state of the terminal, not of this descriptor, so it also holds back
  // what kavren writes after opening the same line by its name.
  ASSERT_EQ(::tcflow(line, TCOOFF), 0);
  board_.drop.lines[mkboard::DropFile::kComPort] = "2";
  board_.drop.lines[mkboard::DropFile::kConnectRate] = "14400";
  // ptsname gives the path of the line end of the pair. Both descriptors stay open until the run
  // is over: closing the master would hang up the line, and a write would then fail at once
  // instead of blocking.
  board_.map_lines.push_back(std::string("COM2:=") + ::ptsname(master));
  const test::ProgramResult r = Run();
  ::close(line);
  ::close(master);
  EXPECT_EQ(r.status, 0) << r.err;
  // A failed write has its own wording, unlike the "Cannot copy to" line of a device that cannot
  // be opened.
  EXPECT_EQ(r.out, kHead + "Write fault error writing device COM2: Connection timed out\n" + kWholeRun);
  ExpectLeft("msgall", Left::kNew);
  ExpectLeft("dirsall", Left::kNew);
}

// The failure exit: status 1, the fixed message last on the console, the
// cause on standard error; the screens keep what was written before.
class CallerFailureExit : public CallerRun {
 protected:
  // `cause` may stand anywhere in standard error, but the text there must begin with the program's
  // name. Both streams are checked because the fixed message never tells the cause.
  void ExpectFailure(const test::ProgramResult& r, const std::string& cause) {
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.ends_with(kFailureMessage)) << r.out;
    EXPECT_TRUE(r.err.rfind("kavren: ", 0) == 0) << r.err;
    EXPECT_NE(r.err.find(cause), std::string::npos) << r.err;
  }
};

TEST_F(CallerFailureExit, MissingScreenDir) {
  Prepare();
  // Removed after Prepare, which plants screens in it.
  std::filesystem::remove_all(dir_ / "SCREENS");
  const test::ProgramResult r = Kavren({}, "x");
  ExpectFailure(r, "SCREENS/dirsall.ans: No such file or directory");
  // Two lines of "Path not found\n" at 15 bytes each make the 30. A missing directory reads "Path
  // not found", whereas a missing file in an existing directory reads "File not found".
  EXPECT_EQ(r.out.substr(0, kHead.size() + 30), kHead + "Path not found\nPath not found\n");
}

TEST_F(CallerFailureExit, MessageListTitleOver74CharactersLeavesNeitherList) {
  // 75 characters are extended to 76 before they are centred.
  for (size_t length : {75u, 76u}) {
    SCOPED_TRACE(length);
    board_.settings.message_list_title = std::string(length, 'M');
    const test::ProgramResult r = Run({}, "x");
    // 74 characters is the widest title that fits. 75 becomes 76 to make it even and so fails just
    // as 76 does.
    ExpectFailure(r, "title");
    EXPECT_FALSE(test::Exists(Screens("msgall.ans")));
    EXPECT_FALSE(test::Exists(Screens("dirsall.ans")));
  }
}

TEST_F(CallerFailureExit, MessageListTitleIsBuiltEvenForTheFileListAlone) {
  board_.settings.message_list_title = std::string(76, 'M');
  const test::ProgramResult r = Run({"F"}, "x");
  ExpectFailure(r, "title");
  EXPECT_FALSE(test::Exists(Screens("msgall.ans")));
  // The old list is gone and an empty file stands in its place, since the run ended before any of
  // the file list was written.
  EXPECT_EQ(test::ReadFile(Screens("dirsall.ans")), "");
}

TEST_F(CallerFailureExit, FileListTitleOver74CharactersAfterACompleteMessageList) {
  board_.settings.file_list_title = std::string(76, 'F');
  const test::ProgramResult r = Run({}, "x");
  ExpectFailure(r, "title");
  // The file list's title is built only after the message list is finished, so the failure leaves
  // that list whole.
  EXPECT_EQ(test::ReadFile(Screens("msgall.ans")), ExpectedMessageList());
  EXPECT_FALSE(test::Exists(Screens("dirsall.ans")));
}

TEST_F(CallerFailureExit, WaitNoticeThatCannotBeWritten) {
  Remote();
  Prepare();
  // A directory of that name makes opening the notice file fail. Failing to write the notice ends
  // the run, whereas failing to copy it to the device costs only a console line. By then the old
  // screens are already deleted, and the device has received nothing.
  test::MakeDir(dir_ / "krwait.txt");
  const test::ProgramResult r = Kavren({}, "x");
  ExpectFailure(r, "krwait.txt: Is a directory");
  EXPECT_FALSE(test::Exists(Screens("msgall.ans")));
  EXPECT_FALSE(test::Exists(Screens("dirsall.ans")));
  EXPECT_EQ(test::ReadFile(dir_ / "modem.out"), "");
}

TEST_F(CallerFailureExit, AFailureInsideAListLeavesNoPartOfIt) {
  Prepare();
  // The cache must be removed before a directory can take its name, and both steps come after
  // Prepare, which writes the caches. The file still exists by name but cannot be read as one, so
  // the message list fails once it is under way.
  std::filesystem::remove(dir_ / "messconf.krd");
  test::MakeDir(dir_ / "messconf.krd");
  const test::ProgramResult r = Kavren({}, "x");
  ExpectFailure(r, "messconf.krd");
  EXPECT_FALSE(test::Exists(Screens("msgall.ans")));
  EXPECT_FALSE(test::Exists(Screens("dirsall.ans")));
}

// The local-logon question, asked of a sysop at the board's console.
class LocalQuestion : public CallerRun {
 protected:
  // Set in the constructor so that it is in the board before any test calls Prepare.
  LocalQuestion() { board_.settings.local_logon = "ASK"; }
};

struct PipeAnswer {
  const char* name;
  std::string typed_ahead;  // in the pipe before kavren starts
  std::string answer;       // typed once the question is on the console
  Left left;
};

void PrintTo(const PipeAnswer& c, std::ostream* os) { *os << c.name; }

class QuestionOnAPipe : public LocalQuestion, public testing::WithParamInterface<PipeAnswer> {};

TEST_P(QuestionOnAPipe, KeysTypedBeforeItDoNotAnswerIt) {
  const PipeAnswer& c = GetParam();
  Prepare();
  test::LiveProgram kavren(test::LiveProgram::Kind::kPipes, KAVREN_BIN, {}, dir_.path(), c.typed_ahead);
  // The answer may be typed only after this: a key sent earlier would count as typed ahead and be
  // dropped.
  ASSERT_TRUE(kavren.WaitForOutput(kQuestion)) << kavren.output();
  // The run waits for the answer: nothing has come after the question.
  EXPECT_EQ(kavren.output(), kHead + kQuestion);
  kavren.Type(c.answer);
  kavren.CloseInput();
  EXPECT_EQ(kavren.Wait(), 0) << kavren.errors();
  // A "no" ends the run without another word, so the output stays at the question.
  EXPECT_EQ(kavren.output(), kHead + kQuestion + (c.left == Left::kNew ? kWholeRun : ""));
  ExpectLeft("msgall", c.left);
  ExpectLeft("dirsall", c.left);
}

// In the cases with keys typed ahead, those keys ask for the opposite of the answer, so a single
// one that got through would turn the result around: "nnn" would leave no lists where "y" must
// give both.
INSTANTIATE_TEST_SUITE_P(
    Answers, QuestionOnAPipe,
    testing::Values(PipeAnswer{"NoTypedAheadThenYes", "nnn", "y", Left::kNew},
                    PipeAnswer{"YesTypedAheadThenNo", "y", "n", Left::kNone},
                    PipeAnswer{"TenTypedAheadThenCapitalN", "yyyyyyyyyy", "N", Left::kNone},
                    PipeAnswer{"Space", "", " ", Left::kNew}),
    [](const testing::TestParamInfo<PipeAnswer>& info) { return std::string(info.param.name); });

struct TerminalAnswer {
  const char* name;
  char key;
  Left left;
};

void PrintTo(const TerminalAnswer& c, std::ostream* os) { *os << c.name; }

class QuestionOnATerminal : public LocalQuestion, public testing::WithParamInterface<TerminalAnswer> {};

TEST_P(QuestionOnATerminal, TakesOneKeyInRawModeWithoutEchoAndRestoresTheTerminal) {
  const TerminalAnswer& c = GetParam();
  Prepare();
  test::LiveProgram kavren(test::LiveProgram::Kind::kTerminal, KAVREN_BIN, {}, dir_.path());
  const struct termios before = kavren.InitialSettings();
  ASSERT_TRUE(before.c_lflag & ECHO);
  ASSERT_TRUE(before.c_lflag & ICANON);
  // In light grey; the terminal turns the line end into CR LF.
  ASSERT_TRUE(kavren.WaitForOutput(ESC "[37mLOCAL LOGON.  Execute KAV-REN ?  (Y/n)\r\n")) << kavren.output();
  // Typing sooner would meet the cooked mode, where the terminal echoes the key and holds it back
  // until Enter.
  ASSERT_TRUE(kavren.AwaitRawMode());
  const struct termios raw = kavren.TerminalSettings();
  EXPECT_TRUE(raw.c_lflag & ISIG) << "Ctrl-C must still interrupt";
  // Marks the end of the question, so that the search for an echoed key covers only what comes
  // later; the question's own text contains an "n".
  const size_t asked = kavren.output().size();
  // One key, without Enter: the run goes on (or ends) at once.
  kavren.Type(std::string(1, c.key));
  EXPECT_EQ(kavren.Wait(), 0);
  const std::string after = kavren.output().substr(asked);
  EXPECT_EQ(after.find(c.key), std::string::npos) << "the key was echoed: " << after;
  const struct termios restored = kavren.TerminalSettings();
  EXPECT_EQ(restored.c_lflag, before.c_lflag);
  EXPECT_EQ(restored.c_iflag, before.c_iflag);
  EXPECT_EQ(restored.c_oflag, before.c_oflag);
  EXPECT_EQ(restored.c_cc[VMIN], before.c_cc[VMIN]);
  EXPECT_EQ(restored.c_cc[VTIME], before.c_cc[VTIME]);
  ExpectLeft("msgall", c.left);
  ExpectLeft("dirsall", c.left);
}

// Ctrl-C at the question still interrupts: the run ends by the signal, the
// terminal is back in its cooked mode and no lists are written.
TEST_F(LocalQuestion, InterruptAtTheQuestionRestoresTheTerminal) {
  Prepare();
  test::LiveProgram kavren(test::LiveProgram::Kind::kTerminal, KAVREN_BIN, {}, dir_.path());
  const struct termios before = kavren.InitialSettings();
  ASSERT_TRUE(kavren.WaitForOutput("(Y/n)\r\n")) << kavren.output();
  ASSERT_TRUE(kavren.AwaitRawMode());
  // The interrupt key is read from the terminal's own settings instead of assuming Ctrl-C. ISIG
  // stays on in raw mode, so the terminal turns the key into SIGINT and the status is 128 + 2 =
  // 130.
  kavren.Type(std::string(1, static_cast<char>(before.c_cc[VINTR])));
  EXPECT_EQ(kavren.Wait(), 128 + SIGINT);
  const struct termios restored = kavren.TerminalSettings();
  EXPECT_EQ(restored.c_lflag, before.c_lflag);
  EXPECT_EQ(restored.c_cc[VMIN], before.c_cc[VMIN]);
  // No old lists either: the deletion step comes before the question, so an interrupt here cannot
  // bring them back.
  ExpectLeft("msgall", Left::kNone);
  ExpectLeft("dirsall", Left::kNone);
}

INSTANTIATE_TEST_SUITE_P(Keys, QuestionOnATerminal,
                         testing::Values(TerminalAnswer{"No", 'n', Left::kNone},
                                         // 'q' appears nowhere in what the run shows after the question.
                                         TerminalAnswer{"AnyOtherKey", 'q', Left::kNew}),
                         [](const testing::TestParamInfo<TerminalAnswer>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kav
