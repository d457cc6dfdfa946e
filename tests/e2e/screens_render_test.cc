// The list screens as a caller sees them: kavren's caller lists and krlv's
// level lists, made on one board with more than a page of conferences and
// areas, are played page by page into a terminal emulator, and each page of
// the 80 x 25 screen is checked: the title between the shades, the heading
// rows, every row's columns and colours, the greyed names, the footer with
// its totals, the end-of-list line, and nothing left over from the page
// before.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/board_with_caches.h"
#include "support/caller_terminal.h"
#include "support/run_program.h"
#include "support/screen_bytes.h"
#include "support/temp_dir.h"
#include "tools/mkboard/board.h"

namespace kav::test {
namespace {

constexpr int kRowsPerPage = 19;
constexpr int kFirstRow = 3;

// Conferences and areas 25 to 99 are all left out, so the numbers on the
// last page have three digits; records 1 to 24 and 100 to 105 cycle through
// these kinds.
struct ListedConference {
  int number;
  std::string name;
  std::string network;  // empty: a local conference
  bool aliases;
  int32_t high;
};

struct ListedArea {
  int number;
  std::string name;
  bool greyed, cd;
  CachedAreaCounts counts;
};

struct RenderBoard {
  mkboard::Board board;
  std::vector<CachedAreaCounts> counts;
  std::vector<ListedConference> conferences;  // what the lists show, in order
  std::vector<ListedArea> areas;
};

std::string Fixed(std::string text, size_t width, char fill = ' ') {
  text.resize(width, fill);
  return text;
}

mkboard::Conference MakeConference(int n, std::vector<ListedConference>& listed) {
  mkboard::Conference c;
  c.name = "Conference " + std::to_string(n);
  if (n >= 25 && n <= 99) {
    c.needs_membership = 1;  // ShowLockedAreas is NO: left out of both lists
    return c;
  }
  switch (n % 6) {
    case 0: c.name = Fixed("Forty Character Name #" + std::to_string(n), 40, '='), c.aliases_allowed = 1; break;
    case 1: c.network = "FidoNet", c.is_networked = 1, c.high_message = 7; break;
    case 2: c.network = "InterLinkNet-15", c.is_networked = 1, c.aliases_allowed = 1, c.high_message = 1234567; break;
    case 3: c.needs_membership = n < 100; c.high_message = 5; break;
    case 4: c.min_level = 20, c.high_message = 42; break;
    case 5: c.network = "RIME", c.is_networked = 1, c.min_level = 10, c.aliases_allowed = 1, c.high_message = 65535;
  }
  if (!c.needs_membership)
    listed.push_back({n, c.name, c.is_networked ? c.network : "", c.aliases_allowed != 0, c.high_message});
  return c;
}

mkboard::Area MakeArea(int n, std::vector<CachedAreaCounts>& counts, std::vector<ListedArea>& listed) {
  mkboard::Area a;
  a.name = "Area " + std::to_string(n) + " Files";
  a.path = "C:\\FILES\\A" + std::to_string(n);
  a.list = "C:\\LISTS\\A" + std::to_string(n) + ".LST";
  CachedAreaCounts c{n * 123457, n * 7};
  const int kind = n >= 25 && n <= 99 ? -1 : n % 6;
  switch (kind) {
    case -1: a.min_level = 60; break;                 // above FullAccessLevel: left out
    case 1: a.min_level = 30, c.files = 0; break;     // above the level: greyed
    case 2: a.min_level = n < 100 ? 60 : 0; break;
    case 3: a.needs_membership = n < 100; break;      // ShowLockedAreas NO: left out
    case 4: a.is_cd_rom = 1, c.bytes = 2000000000; break;
    case 5: a.min_level = 20; break;                  // at the level
  }
  counts.push_back(c);
  if (a.min_level <= 50 && !a.needs_membership) listed.push_back({n, a.name, kind == 1, kind == 4, c});
  return a;
}

// FullAccessLevel 50, ShowLockedAreas NO, the caller at level 20 with no
// memberships or grants: kavren's lists and krlv's lists for level 20 then
// hold the same records with the same greyed names.
RenderBoard MakeRenderBoard() {
  RenderBoard r;
  mkboard::Board& b = r.board;
  b.settings.message_list_title = "Render Test Conferences";            // odd: extended by a blank
  b.settings.file_list_title = "\"Files, Programs and Archives\"";        // quoted for its comma
  b.settings.show_locked_areas = "NO";
  b.settings.full_access_level = "50";
  b.map_lines = {"COM2:=${BOARD}/modem.out"};
  b.empty_files = {"${BOARD}/modem.out"};
  for (int n = 1; n <= 105; ++n) b.conferences.push_back(MakeConference(n, r.conferences));
  for (int n = 1; n <= 105; ++n) b.areas.push_back(MakeArea(n, r.counts, r.areas));
  return r;
}

std::string Grouped(int64_t value) {
  std::string digits = std::to_string(value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// An 80-column row of blanks with texts placed at their columns.
class RowText {
 public:
  RowText& Put(int column, const std::string& text) {
    text_.replace(column - 1, text.size(), text);
    return *this;
  }
  RowText& EndingAt(int column, const std::string& text) {
    return Put(column + 1 - static_cast<int>(text.size()), text);
  }
  std::string Glyphs() const { return Cp437ToUtf8(text_); }

 private:
  std::string text_ = std::string(kScreenColumns, ' ');
};

// Every cell of columns first..last of `row` in these attributes.
void ExpectCells(const Page& page, int row, int first, int last, bool bold, int fg, int bg = 0) {
  for (int column = first; column <= last; ++column) {
    const Cell& cell = page.at(row, column);
    EXPECT_EQ(cell.bold, bold) << "row " << row << " column " << column;
    EXPECT_EQ(cell.fg, fg) << "row " << row << " column " << column;
    EXPECT_EQ(cell.bg, bg) << "row " << row << " column " << column;
  }
}

// Row 1: the shades, blue on black, and the title centred white on blue.
void ExpectTitle(const Page& page, std::string title) {
  if (title.size() % 2) title += ' ';
  const std::string pad((74 - title.size()) / 2, ' ');
  EXPECT_EQ(page.Text(1), Cp437ToUtf8("\xb0\xb1\xb2" + pad + title + pad + "\xb2\xb1\xb0"));
  ExpectCells(page, 1, 1, 3, false, 4, 0);
  ExpectCells(page, 1, 4, 77, false, 7, 4);
  ExpectCells(page, 1, 78, 80, false, 4, 0);
}

void ExpectMessageHeading(const Page& page) {
  EXPECT_EQ(page.Text(2), Cp437ToUtf8("AREAConference Name" + Repeat(20, ' ') +
                                      "\xb2\xb1\xb0 Network Name\xb0\xb1\xb2  ALIAS  \xb0\xb1\xb2Hi Msg#\xb2\xb1\xb0"));
  ExpectCells(page, 2, 1, 4, false, 0, 1);
  ExpectCells(page, 2, 5, 39, false, 0, 2);
  ExpectCells(page, 2, 71, 77, true, 3, 3);
}

void ExpectFileHeading(const Page& page) {
  EXPECT_EQ(page.Text(2), Cp437ToUtf8("AREA ------- Contains ------- \xb2\xb1\xb0" + Repeat(18, ' ') +
                                      "\xb0\xb1\xb2 FILES \xb2\xb1\xb0   \xb0\xb1\xb2 BYTES \xb2\xb1\xb0"));
  ExpectCells(page, 2, 5, 30, false, 0, 6);
  ExpectCells(page, 2, 55, 61, true, 3, 5);
  ExpectCells(page, 2, 71, 77, true, 6, 2);
}

// A conference row: the number ends in column 3, the name from column 5 to
// 43 (the network part begins in 44), the check mark in 63, the high
// message number ends in column 77.
void ExpectConferenceRow(const Page& page, int row, const ListedConference& c) {
  const std::string number = std::to_string(c.number), high = std::to_string(c.high);
  RowText text;
  text.EndingAt(3, number).Put(5, Fixed(c.name, 40)).Put(44, c.network.empty() ? "LOCAL" : Fixed(c.network, 15));
  if (c.aliases) text.Put(63, "\xfb");
  text.EndingAt(77, high);
  EXPECT_EQ(page.Text(row), text.Glyphs()) << "conference " << c.number;
  ExpectCells(page, row, 4 - static_cast<int>(number.size()), 3, true, 1);
  ExpectCells(page, row, 5, 43, true, 2);
  if (c.network.empty()) ExpectCells(page, row, 44, 48, false, 6);
  else ExpectCells(page, row, 44, 58, true, 6);
  if (c.aliases) ExpectCells(page, row, 63, 63, true, 4);
  ExpectCells(page, row, 78 - static_cast<int>(high.size()), 77, true, 3);
}

// An area row: the number ends in column 3, the name in columns 5 to 44
// (dark grey, that is bold black, when greyed), the CD mark in 45 and 46,
// the file count ends in column 60 and the byte count in column 79.
void ExpectAreaRow(const Page& page, int row, const ListedArea& a, int cd_fg) {
  const std::string number = std::to_string(a.number);
  const std::string files = Grouped(a.counts.files), bytes = Grouped(a.counts.bytes);
  RowText text;
  text.EndingAt(3, number).Put(5, Fixed(a.name, 40)).EndingAt(60, files).EndingAt(79, bytes);
  if (a.cd) text.Put(45, "CD");
  EXPECT_EQ(page.Text(row), text.Glyphs()) << "area " << a.number;
  ExpectCells(page, row, 4 - static_cast<int>(number.size()), 3, true, 1);
  ExpectCells(page, row, 5, 44, true, a.greyed ? 0 : 6);
  if (a.cd) ExpectCells(page, row, 45, 46, true, cd_fg, 4);
  ExpectCells(page, row, 61 - static_cast<int>(files.size()), 60, true, 3);
  ExpectCells(page, row, 80 - static_cast<int>(bytes.size()), 79, true, 2);
}

// "END OF LIST" blinking bright white on black in columns 69 to 79.
void ExpectEndOfList(const Page& page, int row) {
  EXPECT_EQ(page.Text(row), RowText().Put(69, "END OF LIST").Glyphs());
  ExpectCells(page, row, 69, 79, true, 7);
  for (int column = 69; column <= 79; ++column) EXPECT_TRUE(page.at(row, column).blink) << column;
}

void ExpectBlankFrom(const Page& page, int first_row, int page_number) {
  for (int row = first_row; row <= kScreenRows; ++row)
    EXPECT_TRUE(page.RowIsBlank(row)) << "page " << page_number << " row " << row << ": " << page.Text(row);
}

template <typename T>
std::vector<std::vector<T>> Pages(const std::vector<T>& listed) {
  std::vector<std::vector<T>> pages;
  for (size_t i = 0; i < listed.size(); i += kRowsPerPage)
    pages.emplace_back(listed.begin() + i, listed.begin() + std::min(listed.size(), i + kRowsPerPage));
  return pages;
}

void ExpectMessageList(const std::string& bytes, const RenderBoard& r) {
  const std::vector<Page> pages = PlayScreen(bytes);
  const auto expected = Pages(r.conferences);
  ASSERT_GE(expected.size(), 2u);
  ASSERT_EQ(pages.size(), expected.size());
  for (size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("message list page " + std::to_string(p + 1));
    const Page& page = pages[p];
    ExpectTitle(page, r.board.settings.message_list_title);
    ExpectMessageHeading(page);
    int row = kFirstRow;
    for (const ListedConference& c : expected[p]) ExpectConferenceRow(page, row++, c);
    if (p + 1 < pages.size()) {
      ExpectBlankFrom(page, row, static_cast<int>(p + 1));  // the pause prompt comes after
      continue;
    }
    // The credit line where the cursor stands, dark grey, with its rule in
    // bright blue; then the end-of-list line.
    EXPECT_EQ(page.Text(row, 1, 11), "KAV-REN 3.0");
    ExpectCells(page, row, 1, 36, true, 0);
    EXPECT_EQ(page.Text(row, 37, 80), Cp437ToUtf8(Repeat(43, '\xc4') + " "));
    ExpectCells(page, row, 37, 79, true, 4);
    ExpectEndOfList(page, row + 1);
    ExpectBlankFrom(page, row + 2, static_cast<int>(p + 1));
  }
}

void ExpectFileList(const std::string& bytes, const RenderBoard& r, int cd_fg) {
  const std::vector<Page> pages = PlayScreen(bytes);
  const auto expected = Pages(r.areas);
  ASSERT_GE(expected.size(), 2u);
  ASSERT_EQ(pages.size(), expected.size());
  int64_t byte_total = 0, file_total = 0;
  for (const ListedArea& a : r.areas) byte_total += a.counts.bytes, file_total += a.counts.files;
  for (size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("file list page " + std::to_string(p + 1));
    const Page& page = pages[p];
    ExpectTitle(page, "Files, Programs and Archives");
    ExpectFileHeading(page);
    int row = kFirstRow;
    for (const ListedArea& a : expected[p]) ExpectAreaRow(page, row++, a, cd_fg);
    if (p + 1 < pages.size()) {
      ExpectBlankFrom(page, row, static_cast<int>(p + 1));
      continue;
    }
    // The last area by number is listed, so the footer is the next row: the
    // credit line, "TOTALS >" over it, and the totals ending in columns 60
    // and 79 over its rule.
    const std::string tb = Grouped(byte_total), tf = Grouped(file_total);
    EXPECT_EQ(page.Text(row, 1, 11), "KAV-REN 3.0");
    ExpectCells(page, row, 1, 39, true, 0);
    RowText footer;
    footer.Put(40, "TOTALS >" + Repeat(31, '\xc4')).EndingAt(60, tf).EndingAt(79, tb);
    EXPECT_EQ(page.Text(row, 40, 80), footer.Glyphs().substr(39));  // columns 1-39 are blanks there
    ExpectCells(page, row, 40, 47, true, 4);
    ExpectCells(page, row, 61 - static_cast<int>(tf.size()), 60, true, 3);
    ExpectCells(page, row, 80 - static_cast<int>(tb.size()), 79, true, 2);
    ExpectEndOfList(page, row + 1);
    ExpectBlankFrom(page, row + 2, static_cast<int>(p + 1));
  }
}

struct ProgramCase {
  const char* name;
  const char* program;
  std::vector<std::string> args;
  const char* msg;
  const char* dirs;
  int cd_fg;  // the CD mark on blue: dark grey (bold black) or bright cyan
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

class RenderTest : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(RenderTest, CallerSeesEveryPageOfBothLists) {
  const ProgramCase& c = GetParam();
  const RenderBoard r = MakeRenderBoard();
  TempDir dir;
  WriteBoardWithCaches(r.board, r.counts, dir.path());
  const ProgramResult run = RunProgram(c.program, c.args, dir.path(), "x");
  ASSERT_EQ(run.status, 0) << run.err;
  {
    SCOPED_TRACE(c.msg);
    ExpectMessageList(ReadFile(dir / (std::string("SCREENS/") + c.msg)), r);
  }
  SCOPED_TRACE(c.dirs);
  ExpectFileList(ReadFile(dir / (std::string("SCREENS/") + c.dirs)), r, c.cd_fg);
}

INSTANTIATE_TEST_SUITE_P(Programs, RenderTest,
                         ::testing::Values(ProgramCase{"kavren", KAVREN_BIN, {}, "msgall.ans", "dirsall.ans", 0},
                                           ProgramCase{"krlv", KRLV_BIN, {"20"}, "msg20.ans", "dirs20.ans", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kav::test
