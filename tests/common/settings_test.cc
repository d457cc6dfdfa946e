// KAVREN.CFG as whole files: the eleven items, how a misplaced comma or a
// word after a number shift them, line ends of every kind, the failures,
// the drive and device map lines after the items, and the title extension.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/item_reader.h"
#include "common/number_text.h"
#include "common/settings.h"
#include "host/failure.h"
#include "support/captured_console.h"
#include "support/expect_failure.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"

namespace kav {
namespace {

using test::DosLines;

// The eleven items in file order, numbers in their trimmed form.
std::vector<std::string> Items(const Settings& s) {
  return {s.drop_file_dir,     s.bbs_data_dir,       s.screen_dir,
          TrimmedNumber(s.min_baud), s.local_logon,  TrimmedNumber(s.mail_run_level),
          s.file_list_title,   s.message_list_title, s.cd_dir_listing,
          s.show_locked_areas, TrimmedNumber(s.full_access_level)};
}

const std::vector<std::string> kLines = {
    "C:\\TRIBBS", "C:\\TRIBBS\\DATA", "C:\\TRIBBS\\SCREENS", "2400", "ask", "5",
    "FILE AREAS", "MESSAGE CONFERENCES", "yes", "no", "100"};

struct SettingsCase {
  const char* name;
  std::string file;
  std::vector<std::string> want;
};

class LoadSettingsTest : public testing::TestWithParam<SettingsCase> {};

TEST_P(LoadSettingsTest, ReadsTheElevenItems) {
  test::TempDir dir;
  test::WriteFile(dir / "KAVREN.CFG", GetParam().file);
  test::CapturedConsole console;
  const Settings s = LoadSettings(console.console, dir / "KAVREN.CFG");
  EXPECT_EQ(Items(s), GetParam().want);
  EXPECT_EQ(console.out(), "READING KAVREN.CFG...\n");
}

std::vector<std::string> With(std::vector<std::string> lines, size_t index, const std::string& text) {
  lines[index] = text;
  return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadSettingsTest,
    testing::Values(
        // Only ShowLockedAreas is turned into capitals at load.
        SettingsCase{"OneItemPerLine", DosLines(kLines), With(kLines, 9, "NO")},
        SettingsCase{"BlanksAroundValues", DosLines(With(With(kLines, 4, "  NO  "), 9, " yes ")),
                     With(With(kLines, 4, "NO"), 9, "YES")},
        SettingsCase{"QuotedTitleKeepsCommaAndBlanks", DosLines(With(kLines, 6, "\" Files, all \"")),
                     With(With(kLines, 6, " Files, all "), 9, "NO")},
        // Two paths on the first line: every later item comes from the line
        // before its own and the eleventh line is never read.
        SettingsCase{"TwoPathsOnTheFirstLine",
                     DosLines({"C:\\DROP, C:\\DATA", "C:\\SCREENS", "2400", "ask", "5", "FILES", "MESSAGES", "yes",
                               "no", "100", "never read"}),
                     {"C:\\DROP", "C:\\DATA", "C:\\SCREENS", "2400", "ask", "5", "FILES", "MESSAGES", "yes", "NO",
                      "100"}},
        // An unquoted comma in the file list title: MessageListTitle takes the
        // rest of that line, and the number item finds a word.
        SettingsCase{"CommaInUnquotedTitle", DosLines(With(kLines, 6, "FILES, ALL")),
                     {"C:\\TRIBBS", "C:\\TRIBBS\\DATA", "C:\\TRIBBS\\SCREENS", "2400", "ask", "5", "FILES", "ALL",
                      "MESSAGE CONFERENCES", "YES", "0"}},
        // A word after MinBaud becomes LocalLogon; the later items shift.
        SettingsCase{"WordAfterMinBaud", DosLines(With(kLines, 3, "2400 ask")),
                     {"C:\\TRIBBS", "C:\\TRIBBS\\DATA", "C:\\TRIBBS\\SCREENS", "2400", "ask", "0", "5", "FILE AREAS",
                      "MESSAGE CONFERENCES", "YES", "0"}},
        SettingsCase{"EmptyLines", DosLines(With(With(kLines, 3, ""), 6, "")),
                     With(With(With(kLines, 3, "0"), 6, ""), 9, "NO")},
        SettingsCase{"NoFinalLineEnd", DosLines(kLines).substr(0, DosLines(kLines).size() - 2),
                     With(kLines, 9, "NO")}),
    [](const testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

struct BadFileCase {
  const char* name;
  std::string file;
};

class LoadSettingsFailureTest : public testing::TestWithParam<BadFileCase> {};

TEST_P(LoadSettingsFailureTest, FailsPastTheEndOfTheFile) {
  test::TempDir dir;
  test::WriteFile(dir / "KAVREN.CFG", GetParam().file);
  test::CapturedConsole console;
  EXPECT_FAILURE(LoadSettings(console.console, dir / "KAVREN.CFG"),
                 "cannot read " + dir / "KAVREN.CFG" + ": Input past end of file");
}

std::string LfOnly(std::vector<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadSettingsFailureTest,
    testing::Values(BadFileCase{"Empty", ""},
                    BadFileCase{"TenItems", DosLines(std::vector<std::string>(kLines.begin(), kLines.begin() + 10))},
                    BadFileCase{"TenItemsLfOnly", LfOnly(std::vector<std::string>(kLines.begin(), kLines.begin() + 10))},
                    BadFileCase{"TenItemsThenBlanks",
                                DosLines(std::vector<std::string>(kLines.begin(), kLines.begin() + 10)) + "   "},
                    BadFileCase{"CtrlZBeforeTheEleventh",
                                DosLines(std::vector<std::string>(kLines.begin(), kLines.begin() + 10)) + "\x1a" +
                                    "100\r\n"}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

// The same items and map lines, saved with the line ends of another editor:
// each reads exactly as the file with CR LF.
TEST(LoadSettings, EveryKindOfLineEndReadsAsCrLf) {
  std::vector<std::string> lines = kLines;
  lines[6] = "\"FILES, ALL\"";
  lines.insert(lines.end(), {"C:=/srv/bbs", "", "com2: = /dev/ttyUSB0"});
  auto joined = [&](const std::vector<std::string>& ends) { return test::WithLineEnds(test::DosLines(lines), ends); };
  test::TempDir dir;
  test::CapturedConsole console;
  test::WriteFile(dir / "KAVREN.CFG", joined({"\r\n"}));
  const Settings dos = LoadSettings(console.console, dir / "KAVREN.CFG");
  ASSERT_EQ(dos.map.Drive('C'), "/srv/bbs");
  ASSERT_EQ(dos.file_list_title, "FILES, ALL");
  const struct {
    const char* what;
    std::vector<std::string> ends;
  } cases[] = {{"LF", {"\n"}}, {"CR", {"\r"}}, {"LF CR", {"\n\r"}}, {"mixed", {"\n", "\r\n", "\r", "\n\r"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::WriteFile(dir / "KAVREN.CFG", joined(c.ends));
    const Settings s = LoadSettings(console.console, dir / "KAVREN.CFG");
    EXPECT_EQ(Items(s), Items(dos));
    EXPECT_EQ(s.map.drives, dos.map.drives);
    EXPECT_EQ(s.map.devices, dos.map.devices);
  }
}

// An item or map line past 1 MiB would be cut and change the setting: the
// failure, naming the line the item begins on.
TEST(LoadSettings, AnItemLongerThanOneMebibyteFails) {
  const std::string long_text(kLongestHeldText + 1, 'x');
  const struct {
    size_t index;  // of the line in kLines (past it: a map line)
    std::string text;
    const char* line_end;
    int line;
  } cases[] = {
      {0, long_text, "\r\n", 1},
      {3, std::string(kLongestHeldText + 1, '9'), "\n", 4},
      {7, "\"" + long_text + "\"", "\r\n", 8},
      {10, "1" + std::string(kLongestHeldText, '0'), "\r\n", 11},
      {12, long_text, "\n", 13},
  };
  test::TempDir dir;
  test::CapturedConsole console;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = kLines;
    lines.insert(lines.end(), {"C:=/srv/bbs", "D:=/srv/d"});
    lines[c.index] = c.text;
    std::string text;
    for (const std::string& line : lines) text += line + c.line_end;
    test::WriteFile(dir / "KAVREN.CFG", text);
    EXPECT_FAILURE(LoadSettings(console.console, dir / "KAVREN.CFG"),
                   "cannot read " + dir / "KAVREN.CFG" + ": line " + std::to_string(c.line) + " is longer than 1 MiB");
    // The same as the file's last line, without a line end.
    lines.resize(c.index + 1);
    text.clear();
    for (const std::string& line : lines) text += line + c.line_end;
    text.resize(text.size() - std::string(c.line_end).size());
    test::WriteFile(dir / "KAVREN.CFG", text);
    EXPECT_FAILURE(LoadSettings(console.console, dir / "KAVREN.CFG"),
                   "cannot read " + dir / "KAVREN.CFG" + ": line " + std::to_string(c.line) + " is longer than 1 MiB");
  }
}

// A byte-order mark would become part of DropFileDir: refused, by name.
TEST(LoadSettings, AByteOrderMarkIsRefused) {
  test::TempDir dir;
  test::CapturedConsole console;
  test::WriteFile(dir / "KAVREN.CFG", "\xEF\xBB\xBF" + DosLines(kLines));
  EXPECT_FAILURE(LoadSettings(console.console, dir / "KAVREN.CFG"),
                 "cannot read " + dir / "KAVREN.CFG" + ": starts with a UTF-8 byte-order mark; remove it");
  // The same bytes later in the file, or only part of them, are plain text.
  test::WriteFile(dir / "KAVREN.CFG", DosLines(With(kLines, 0, "C:\\\xEF\xBB\xBF")));
  EXPECT_EQ(LoadSettings(console.console, dir / "KAVREN.CFG").drop_file_dir, "C:\\\xEF\xBB\xBF");
  test::WriteFile(dir / "KAVREN.CFG", "\xEF\xBB" + DosLines(kLines));
  EXPECT_EQ(LoadSettings(console.console, dir / "KAVREN.CFG").drop_file_dir, "\xEF\xBB" "C:\\TRIBBS");
}

TEST(LoadSettings, MissingFileFails) {
  test::TempDir dir;
  test::CapturedConsole console;
  EXPECT_FAILURE(LoadSettings(console.console, dir / "kavren.cfg"),
                 "cannot open " + dir / "kavren.cfg" + ": No such file or directory");
  EXPECT_FALSE(test::Exists(dir / "kavren.cfg"));
}

TEST(LoadSettings, MapLinesAfterTheItems) {
  test::TempDir dir;
  std::vector<std::string> lines = kLines;
  lines.insert(lines.end(), {"C:=/srv/bbs", "d: = /mnt/cdrom ", "com2:=/dev/ttyUSB0", "a comment line",
                             "E:", "COM3: = "});
  test::WriteFile(dir / "KAVREN.CFG", DosLines(lines));
  test::CapturedConsole console;
  const Settings s = LoadSettings(console.console, dir / "KAVREN.CFG");
  EXPECT_EQ(s.map.Drive('c'), "/srv/bbs");
  EXPECT_EQ(s.map.Drive('D'), "/mnt/cdrom");
  EXPECT_EQ(s.map.Drive('E'), std::nullopt);
  EXPECT_EQ(s.map.Device("COM2:"), "/dev/ttyUSB0");
  EXPECT_EQ(s.map.Device("COM3:"), "/dev/ttyS2");
  EXPECT_EQ(s.map.drives.size(), 2u);
  EXPECT_EQ(s.map.devices.size(), 1u);
}

// A map line ahead of the eleventh item is an item; one after the eleventh
// item on its own line, behind a blank, is the rest of that line.
TEST(LoadSettings, MapLinesOnlyAfterTheEleventhItem) {
  test::TempDir dir;
  test::CapturedConsole console;
  std::vector<std::string> early = kLines;
  early.insert(early.begin() + 3, "C:=/srv/early");
  test::WriteFile(dir / "KAVREN.CFG", DosLines(early));
  const Settings shifted = LoadSettings(console.console, dir / "KAVREN.CFG");
  EXPECT_EQ(shifted.min_baud, 0);
  EXPECT_EQ(shifted.local_logon, "2400");
  EXPECT_EQ(shifted.map.Drive('C'), std::nullopt);

  std::vector<std::string> late = kLines;
  late.back() = "100 C:=/srv/late";
  test::WriteFile(dir / "KAVREN.CFG", DosLines(late));
  const Settings same_line = LoadSettings(console.console, dir / "KAVREN.CFG");
  EXPECT_EQ(same_line.full_access_level, 100);
  EXPECT_EQ(same_line.map.Drive('C'), "/srv/late");
}

TEST(ExtendTitles, OddLengthsGetOneBlank) {
  struct Case {
    const char* title;
    const char* extended;
  };
  for (Case c : {Case{"", ""}, Case{"a", "a "}, Case{"abc", "abc "}, Case{"abcd", "abcd"}, Case{"ab ", "ab  "}}) {
    Settings s;
    s.file_list_title = c.title;
    s.message_list_title = c.title;
    ExtendTitles(s);
    EXPECT_EQ(s.file_list_title, c.extended) << '"' << c.title << '"';
    EXPECT_EQ(s.message_list_title, c.extended) << '"' << c.title << '"';
  }
}

TEST(UpperCase, OnlyAsciiLetters) {
  EXPECT_EQ(UpperCase("yes"), "YES");
  EXPECT_EQ(UpperCase("MiXed 1-z{"), "MIXED 1-Z{");
  EXPECT_EQ(UpperCase("\x84\xe4"), "\x84\xe4");
}

}  // namespace
}  // namespace kav
