// Tests of krview: the screen model fed with bytes, the board's macros and
// the pages they make, the page views, the junk check, the command line, and
// the built program end to end (text, PNG, errors, and paging on a pty).
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vterm.h>

#include "common/product_identity.h"
#include "cp437_glyphs.h"
#include "host/failure.h"
#include "list_screen_check.h"
#include "options.h"
#include "page_ansi.h"
#include "page_keys.h"
#include "page_terminal.h"
#include "page_text.h"
#include "support/krview_pages.h"
#include "support/png_picture.h"
#include "support/pty_program.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/tree_snapshot.h"
#include "support/utf8_text.h"

namespace kav::krview {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// The two bytes that open a control sequence. As a std::string it makes each + after it a
// concatenation, also with a plain literal.
const std::string E = "\x1b[";

// ---------------------------------------------------------------------------
// Helpers for the screen model.

// The screen at the end of the bytes.
Page ScreenAfter(std::string_view bytes) { return PagesOf(bytes).back(); }

// Row (1-based) as its code page 437 bytes, trailing blanks left out.
std::string RowBytes(const Page& page, int row) {
  std::string text;
  for (int c = 0; c < kColumns; ++c) text += static_cast<char>(page.at(row - 1, c).byte);
  // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps round to 0, so the result
  // is the empty string without a case of its own. Blanks at the front stay, which lets the tests
  // check columns.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Takes the 1-based row and column of the escape sequences, while Page::at counts from 0. The
// result refers into the page, so the page has to be a named variable that outlives it, not a
// temporary.
const Cell& CellAt(const Page& page, int row, int column) { return page.at(row - 1, column - 1); }

size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  // The search goes on one byte after each hit, so overlapping hits count too: "aa" is found twice
  // in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// ---------------------------------------------------------------------------
// A three-page list screen built the way the list writers build theirs.

constexpr int kNamesOnPage = 19;
constexpr int kNameCount = 45;  // 19 + 19 + 7

// Erases rows 23 up to 3, one by one, and so leaves the title on row 1 and the heading on row 2
// alone. The names stand on rows 3 to 21, well inside that range. The cursor ends on row 3, column
// 1.
std::string LineClear() {
  std::string clear;
  for (int row = 23; row >= 3; --row) clear += E + std::to_string(row) + ";1H" + E + "K";
  return clear;
}

// Three digits with leading zeros keep one name from being part of another, so a search for "Name
// 020" has one meaning, and they are what the pattern in NamesIn expects.
std::string NameText(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "Name %03d", n);
  return text;
}

// Clears the screen, writes title and heading once, then puts each name on its row by absolute
// position. A pause and a line clear follow each full page that has names after it, so 45 names
// give two pauses and three pages, the last ended by the end of the bytes. The title is 3 + 30 +
// 11 + 1 + 30 + 3 = 78 columns wide and so does not wrap onto the heading's row.
std::string ThreePageScreen() {
  std::string s = E + "0m" + "@CLS@@MOREOFF@";
  s += E + "0m" + E + "34;40m\xb0\xb1\xb2" + E + "37;44m" + std::string(30, ' ') + "Conferences" +
       " " + std::string(30, ' ') + E + "34;40m\xb2\xb1\xb0";
  s += E + "2;1H" + E + "30;41mAREA" + E + "30;42m" + "Conference Name" + std::string(20, ' ') + "\r\n";
  int slot = 0;
  for (int n = 1; n <= kNameCount; ++n) {
    // Slots 0 to 18 are rows 3 to 21.
    std::string row = std::to_string(slot + 3);
    std::string digits = std::to_string(n);
    // Right-aligns the number so that its last digit stands in column 3: "7" starts in column 3,
    // "45" in column 2. A three-digit number would start in column 1, and a four-digit one would
    // ask for column 0, which the screen model takes as 1.
    s += E + "1m" + E + row + ";" + std::to_string(4 - static_cast<int>(digits.size())) + "H" + E +
         "31;40m" + digits + E + "0m" + E + "1m" + E + row + ";5H" + E + "32;40m" + NameText(n) +
         std::string(32, ' ') + "\r\n";
    // Names 19 and 38 fill a page and pause. The second condition keeps the last name from
    // pausing: with 38 names in all, a pause after the 38th would be followed by a page with no
    // name on it.
    if (++slot == kNamesOnPage && n < kNameCount) {
      s += "\r\n@MOREON@@MORE@@MOREOFF@" + LineClear();
      slot = 0;
    }
  }
  // The line feed after name 45, on row 9, has brought the cursor to row 10. The footer takes 32 +
  // 43 = 75 columns, so it does not wrap, and the CRLF leads to row 11.
  s += E + "1m" + E + "30;40m" + "KAV-REN 3.0 made for the test   " + E + "34;40m" + std::string(43, '\xc4') + "\r\n";
  // The text stands in columns 69 to 79 of row 11. Then the cursor goes up three rows to 8 and the
  // CRLF takes it to 9, so it ends inside the list. Where the cursor stands therefore does not
  // tell where the page ends, and a view has to look at the cells.
  s += std::string(68, ' ') + E + "1m" + E + "5m" + E + "37;40mEND OF LIST" + E + "3A" + E + "0m\r\n";
  return s;
}

// The names a page shows, in screen order.
std::vector<int> NamesIn(const std::string& text) {
  // Static, so the pattern is compiled once. The iterators below keep pointers to both the pattern
  // and the text, so neither may go away while the loop runs.
  static const std::regex name("Name (\\d{3})");
  std::vector<int> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it) {
    names.push_back(std::stoi((*it)[1]));
  }
  return names;
}

// Both ends are included, so Range(39, 45) has seven numbers; a last below first gives an empty
// vector.
std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

// ---------------------------------------------------------------------------
// The screen model.

struct PlacementCase {
  std::string name;
  std::string bytes;  // ends by printing 'X'
  // Where that 'X' has to stand, counted from 1.
  int row, column;
};

// The cursor is not asked for: the 'X' each case prints marks where it was. Two groups of cases
// are easy to break. The wrap after column 80 waits for the next printed byte, so 80 letters and a
// CRLF lead to row 2, not row 3. A number of twenty digits has to end at the edge, row 25, and not
// overflow into some other row.
TEST(ScreenModel, PlacesTheCursorAsAnAnsiTerminalDoes) {
  const std::vector<PlacementCase> cases = {
      {"row and column", E + "3;5HX", 3, 5},
      {"no parameters", "abc" + E + "HX", 1, 1},
      {"missing row", E + ";7HX", 1, 7},
      {"zero parameters count as one", E + "0;0HX", 1, 1},
      {"column 0, as four-digit numbers give", E + "5;0HX", 5, 1},
      {"row only", E + "4HX", 4, 1},
      {"past the edges", E + "99;200HX", 25, 80},
      {"huge numbers", E + "99999999999999999999;5HX", 25, 5},
      {"CRLF", "AB\r\nX", 2, 1},
      {"LF keeps the column", "AB\nX", 2, 3},
      {"up three", E + "10;1H" + E + "3AX", 7, 1},
      {"up without a count", E + "10;1H" + E + "AX", 9, 1},
      {"up zero counts as one", E + "10;1H" + E + "0AX", 9, 1},
      {"up stops at the top", E + "2;4H" + E + "9AX", 1, 4},
      {"writing past column 80 wraps", std::string(80, 'a') + "X", 2, 1},
      {"a full row then CRLF leaves no empty row", std::string(80, 'a') + "\r\nX", 2, 1},
      {"wrap from the last column", E + "5;80HYX", 6, 1},
      {"LF at the bottom scrolls", E + "25;3H\nX", 25, 3},
  };
  for (const PlacementCase& c : cases) {
    Page page = ScreenAfter(c.bytes);
    EXPECT_EQ(CellAt(page, c.row, c.column).byte, 'X') << c.name;
  }
}

TEST(ScreenModel, ScrollsUpPastTheLastRow) {
  std::string bytes;
  for (int line = 1; line <= 27; ++line) bytes += "line " + std::to_string(line) + "\r\n";
  Page page = ScreenAfter(bytes);
  EXPECT_EQ(RowBytes(page, 1), "line 4");
  EXPECT_EQ(RowBytes(page, 24), "line 27");
  EXPECT_EQ(RowBytes(page, 25), "");
}

// The number of scrolls is the number of lines less 24, so the counts sit on both sides of the
// turning points: 24 lines do not scroll, 25 scroll once, 49 scroll 25 times, which is one whole
// screen height, and 50 and 51 go just past that. The two large counts repeat it many times over.
TEST(ScreenModel, KeepsEveryRowInPlaceHoweverOftenItScrolls) {
  // Each line in its own background colour, so a row that lands in the
  // wrong place or keeps a stale cell shows in its bytes or its colour.
  for (int lines : {24, 25, 26, 49, 50, 51, 1000, 1003}) {
    std::string bytes;
    for (int line = 1; line <= lines; ++line) {
      // The remainder gives the eight background codes 40 to 47, so neighbouring lines differ in
      // colour.
      bytes += E + "4" + std::to_string(line % 8) + "m" + "line " + std::to_string(line) + "\r\n";
    }
    bytes += E + "0m";
    Page page = ScreenAfter(bytes);
    // With 27 lines this is 27 - 23 = 4, with 24 lines it is 1. The last row is left out of the
    // loop below because the final line feed has opened it and nothing was written there.
    int first = std::max(1, lines - (kRows - 2));  // the line on row 1
    for (int row = 1; row < kRows; ++row) {
      int line = first + row - 1;
      if (line > lines) {
        EXPECT_EQ(RowBytes(page, row), "") << lines << " lines, row " << row;
        continue;
      }
      EXPECT_EQ(RowBytes(page, row), "line " + std::to_string(line)) << lines << " lines, row " << row;
      EXPECT_EQ(CellAt(page, row, 1).attributes.background, line % 8) << lines << " lines, row " << row;
    }
    // The row the last line feed opened is blank in the background then set.
    if (lines >= kRows - 1) {
      EXPECT_EQ(RowBytes(page, kRows), "") << lines;
      // After 1003 lines the colour is 1003 % 8 = 3. With 24 lines nothing has scrolled and row 25
      // still has the background it began with, 0, which is also 24 % 8, so the same check holds.
      EXPECT_EQ(CellAt(page, kRows, 80).attributes.background, lines % 8) << lines;
    }
    // Positions, erasing and clearing after the rows went round.
    Page after = ScreenAfter(bytes + E + "1;1HX" + E + "25;80HY" + E + "2;3H" + E + "2K");
    EXPECT_EQ(CellAt(after, 1, 1).byte, 'X') << lines;
    EXPECT_EQ(CellAt(after, 25, 80).byte, 'Y') << lines;
    EXPECT_EQ(RowBytes(after, 2), "") << lines;
    Page cleared = ScreenAfter(bytes + E + "2JZ");
    EXPECT_EQ(RowBytes(cleared, 1), "Z") << lines;
    for (int row = 2; row <= kRows; ++row) EXPECT_EQ(RowBytes(cleared, row), "") << lines << " row " << row;
  }
}

TEST(ScreenModel, RowsScrolledInTakeTheBackgroundOfTheirMoment) {
  // Runs of line feeds on one background and then another: every row that
  // scrolls in is blank on the background set when it came, and a row once
  // blank is blanked anew when it was written or partly erased since.
  const std::string feeds(60, '\n');  // more than enough to scroll every row out
  // The first 24 feeds take the cursor from row 1 to row 25 and the other 36 scroll, which is more
  // than the 25 needed to replace each row.
  Page blue = ScreenAfter(E + "44m" + feeds);
  Page black = ScreenAfter(E + "44m" + feeds + E + "40m" + feeds);
  Page mixed = ScreenAfter(E + "44m" + feeds + E + "40m" + "\n\n\n" + E + "44m" + "\n\n");
  for (int row = 1; row <= kRows; ++row) {
    for (int column : {1, 40, 80}) {
      EXPECT_EQ(CellAt(blue, row, column).attributes.background, 4) << row << "," << column;
      EXPECT_EQ(CellAt(black, row, column).attributes.background, 0) << row << "," << column;
      // Three black rows scroll in at the bottom of a blue screen, then two blue ones push them up
      // by two. That leaves the black rows on 21 to 23, with older blue above and newer blue on 24
      // and 25.
      int expected = row <= 20 ? 4 : row <= 23 ? 0 : 4;
      EXPECT_EQ(CellAt(mixed, row, column).attributes.background, expected) << row << "," << column;
    }
  }
  // Makes rows dirty in two ways before they are used again: one holds an "x", and one has its
  // first five cells erased in red. The cursor is on row 25 by then, so each of the 25 feeds
  // scrolls and both rows leave the screen. A row taken up again without being blanked would bring
  // back the letter or the red.
  std::string reused = feeds + "x\r\n" + E + "25;5H" + E + "41m" + E + "1K" + E + "0m" + feeds.substr(0, 25);
  Page after = ScreenAfter(reused);
  for (int row = 1; row <= kRows; ++row) {
    EXPECT_EQ(RowBytes(after, row), "") << row;
    EXPECT_EQ(CellAt(after, row, 1).attributes.background, 0) << row;
  }
}

TEST(ScreenModel, WrapAtTheBottomScrolls) {
  // The 80th 'z' fills the last cell without scrolling; the "X" is what wraps, and its scroll
  // pushes "top" off the screen.
  Page page = ScreenAfter(E + "1;1Htop" + E + "25;1H" + std::string(80, 'z') + "X");
  EXPECT_EQ(RowBytes(page, 1), "");
  EXPECT_EQ(RowBytes(page, 24), std::string(80, 'z'));
  EXPECT_EQ(RowBytes(page, 25), "X");
}

TEST(ScreenModel, ErasesWithinTheLine) {
  struct Case {
    std::string sequence;
    std::string expected;
  };
  const std::string full(80, 'x');
  const std::vector<Case> cases = {
      {E + "K", std::string(10, 'x')},
      {E + "0K", std::string(10, 'x')},
      {E + "1K", std::string(11, ' ') + std::string(69, 'x')},
      {E + "2K", ""},
  };
  for (const Case& c : cases) {
    // The cursor stands on column 11 when the erase comes. Erasing to the end takes column 11 with
    // it and leaves 10 letters; erasing from the start takes it as well, so 11 blanks and 69
    // letters remain. Row 3 is filled so that an erase running past the line would show.
    Page page = ScreenAfter(E + "2;1H" + full + E + "3;1H" + full + E + "2;11H" + c.sequence);
    // substr(1) drops the ESC byte, which a terminal would act on if it were printed in the
    // message.
    EXPECT_EQ(RowBytes(page, 2), c.expected) << c.sequence.substr(1);
    EXPECT_EQ(RowBytes(page, 3), full) << "the next row is not touched";
  }
}

TEST(ScreenModel, ErasedCellsKeepTheBackground) {
  // The colour is set after "abc" was written, so column 1 keeps background 0 while columns 2 to
  // 80, erased under 44, turn blue.
  Page page = ScreenAfter("abc" + E + "1;2H" + E + "33;44m" + E + "K");
  EXPECT_EQ(CellAt(page, 1, 1).attributes.background, 0);
  EXPECT_EQ(CellAt(page, 1, 2).attributes.background, 4);
  EXPECT_EQ(CellAt(page, 1, 80).attributes.background, 4);
  EXPECT_EQ(CellAt(page, 1, 2).byte, ' ');
}

TEST(ScreenModel, ClearsTheScreenAndHomesTheCursor) {
  for (const std::string& clear : {E + "2J", "@CLS@"s}) {
    // "X" shows that the cursor went home: without that it would follow "def" on row 9.
    Page page = ScreenAfter(E + "5;5Habc" + E + "9;1Hdef" + clear + "X");
    EXPECT_EQ(RowBytes(page, 1), "X") << clear;
    EXPECT_EQ(RowBytes(page, 5), "") << clear;
    EXPECT_EQ(RowBytes(page, 9), "") << clear;
  }
}

TEST(ScreenModel, AppliesColoursAndKeepsBoldThroughColourPairs) {
  Page page = ScreenAfter(E + "1m" + E + "31;40mA" + E + "32;44mB" + E + "0mC" + E + "5;36mD" + E + "mE" +
                          E + "1;33;45mF");
  struct Expected {
    int column;
    // In order: foreground, background, bold, blink.
    Attributes attributes;
  };
  const std::vector<Expected> expected = {
      {1, {1, 0, true, false}},
      {2, {2, 4, true, false}},  // a colour pair does not switch bold off
      {3, {7, 0, false, false}},
      {4, {6, 0, false, true}},
      {5, {7, 0, false, false}},  // ESC[m resets like ESC[0m
      {6, {3, 5, true, false}},
  };
  for (const Expected& e : expected) {
    EXPECT_EQ(CellAt(page, 1, e.column).attributes, e.attributes) << "column " << e.column;
  }
}

TEST(ScreenModel, IgnoresOtherSequences) {
  // Cursor right, save and restore, private modes, intermediates, ESC c:
  // none of them moves the cursor or changes a colour.
  Page page = ScreenAfter("A" + E + "5C" + E + "s" + E + "?25l" + E + "1 q" + E + "u" + "\x1b" "cB" +
                          E + "38;5;200xC");
  EXPECT_EQ(RowBytes(page, 1), "ABC");
  // The colour sequence has to be dropped whole. Taken number by number, the 5 in 38;5;200 would
  // switch blink on, and the cell would no longer have the default attributes.
  EXPECT_EQ(CellAt(page, 1, 3).attributes, Attributes{});
}

TEST(ScreenModel, ControlBytesInsideASequenceBreakItOff) {
  Page page = ScreenAfter("abc" + E + "12\rX");
  // The carriage return ends the unfinished sequence and still does its own work, so "X"
  // overwrites the "a". Had the sequence stayed open, the "X" would have been swallowed as its
  // last byte.
  EXPECT_EQ(RowBytes(page, 1), "Xbc");
}

TEST(ScreenModel, OtherControlBytesTakeACell) {
  // The s suffix keeps the length of the literal; as a plain C string it would end at the NUL. The
  // tab is one cell like the others, with no jump to a tab stop.
  Page page = ScreenAfter("A\0\x01\tB"s);
  EXPECT_EQ(RowBytes(page, 1), "A\0\x01\tB"s);
}

// ---------------------------------------------------------------------------
// The board's macros and the pages they make.

TEST(Macros, MoreOnAndMoreOffVanishAndOtherAtTextStays) {
  Page page = ScreenAfter("A@MOREON@B@MOREOFF@C @USER@ x@y @more@ @@CLS");
  // A macro counts only in capitals and with both its at signs, so @more@ and the unclosed @@CLS
  // are printed as they stand, and so is @USER@, which is not one of the macros handled here.
  EXPECT_EQ(RowBytes(page, 1), "ABC @USER@ x@y @more@ @@CLS");
}

TEST(Macros, AreTakenOutBeforeTheTerminalSeesTheBytes) {
  // A vanishing macro inside a sequence leaves the sequence whole; a clear
  // breaks it off, so its tail shows as text.
  Page joined = ScreenAfter(E + "@MOREOFF@31mA");
  // If the macro reached the terminal, its first '@' would end the sequence, as that byte is a
  // valid final byte, and the rest would show as text in front of the "A".
  EXPECT_EQ(RowBytes(joined, 1), "A");
  EXPECT_EQ(CellAt(joined, 1, 1).attributes.foreground, 1);

  Page broken = ScreenAfter(E + "31@CLS@mA");
  EXPECT_EQ(RowBytes(broken, 1), "mA");
  EXPECT_EQ(CellAt(broken, 1, 1).attributes.foreground, 7);
}

TEST(Pages, MoreEndsAPageAndTheEndOfTheFileEndsTheLast) {
  struct Case {
    std::string bytes;
    std::vector<std::string> first_rows;  // row 1 of each page
  };
  const std::vector<Case> cases = {
      {"A", {"A"}},
      {"A@MORE@B", {"A", "AB"}},              // the screen goes on after a pause
      {"A@MORE@", {"A"}},                     // nothing after the last pause
      {"A@MORE@@MOREOFF@", {"A"}},            // a vanishing macro shows nothing
      {"A@MORE@@MORE@", {"A", "A"}},          // two pauses, two pages
      {"A@MORE@@CLS@B", {"A", "B"}},
      {"A@MORE@@CLS@", {"A", ""}},            // a clear is shown
      {"@MOREON@@MORE@B@MORE@C", {"", "B", "BC"}},
  };
  for (const Case& c : cases) {
    // Each page is the whole screen at a pause, not what was added since the one before, which is
    // why the second page of "A@MORE@B" reads "AB". The end of the bytes adds a page after the
    // last pause only when something has come that shows, and a clear counts as that.
    std::vector<Page> pages = PagesOf(c.bytes);
    std::vector<std::string> first_rows;
    for (const Page& p : pages) first_rows.push_back(RowBytes(p, 1));
    EXPECT_EQ(first_rows, c.first_rows) << c.bytes;
  }
}

TEST(Pages, APageBreakClearsTheRowsAndKeepsTitleAndHeading) {
  std::vector<Page> pages = PagesOf(ThreePageScreen());
  ASSERT_EQ(pages.size(), 3u);
  const std::vector<std::vector<int>> expected = {Range(1, 19), Range(20, 38), Range(39, 45)};
  for (std::size_t p = 0; p < pages.size(); ++p) {
    EXPECT_EQ(RowBytes(pages[p], 1), RowBytes(pages[0], 1)) << "page " << p + 1;
    EXPECT_EQ(RowBytes(pages[p], 2), RowBytes(pages[0], 2)) << "page " << p + 1;
    std::string rows;
    // Starts at row 3, below title and heading, so the numbers found are those of the rows a page
    // break has to clear. A name left over from the page before would turn up among them.
    for (int r = 3; r <= kRows; ++r) rows += RowBytes(pages[p], r) + "\n";
    EXPECT_EQ(NamesIn(rows), expected[p]) << "page " << p + 1;
  }
  EXPECT_EQ(RowBytes(pages[0], 3).substr(0, 12), "  1 Name 001");
  EXPECT_EQ(CellAt(pages[0], 3, 3).attributes, (Attributes{1, 0, true, false}));
  EXPECT_EQ(CellAt(pages[0], 3, 5).attributes, (Attributes{2, 0, true, false}));
  // The last page: footer right after the 7th row, end of list below it.
  EXPECT_EQ(RowBytes(pages[2], 10).substr(0, 11), "KAV-REN 3.0");
  // Seven names take rows 3 to 9, the footer row 10 and this line row 11. The blanks before it are
  // part of the text, so the first letter is in column 69.
  EXPECT_EQ(RowBytes(pages[2], 11), std::string(68, ' ') + "END OF LIST");
  EXPECT_TRUE(CellAt(pages[2], 11, 69).attributes.blink);
  EXPECT_EQ(RowBytes(pages[2], 12), "");
}

// ---------------------------------------------------------------------------
// The page views.

TEST(PageText, ShowsCodePage437AsUtf8AndTrimsTrailingBlanks) {
  Cp437Glyphs glyphs;
  // Code page 437 has pictures for 0x01 and 0x7f, but here they have to come out as blanks: the
  // first leaves a gap before "Z", the second goes with the trailing blanks. The suffix s carries
  // the NUL into the string. The last piece fills the bottom right cell, so the final row is
  // written out to its full width.
  Page page = ScreenAfter("A \xb0\xb1\xb2\xdb\xc4\xfb\x01Z\x7f\0   "s + E + "3;1H\x82t\xe9" + E + "25;80H\xfe");
  std::string text = PageToText(page, glyphs);
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Empty rows give empty lines, so a page is 25 lines long whatever it shows.
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(lines[0], "A ░▒▓█─√ Z");  // controls show as blanks and trim away at the end
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "étΘ");
  EXPECT_EQ(lines[24], std::string(79, ' ') + "■");
  EXPECT_EQ(text.find('\x1b'), std::string::npos);
}

TEST(PageText, RuleLineIsEightyColumnsWithThePageNumber) {
  // The numbers have one, two and five digits: the dashes after the number have to give way so
  // that the line stays at 80 columns and its newline. The three dashes in front do not change.
  for (int number : {2, 37, 12345}) {
    std::string rule = PageRule(number);
    EXPECT_EQ(rule.size(), 81u);
    EXPECT_EQ(rule.back(), '\n');
    EXPECT_EQ(rule.find_first_not_of('-'), 3u);
    EXPECT_NE(rule.find(" page " + std::to_string(number) + " "), std::string::npos);
  }
}

TEST(PageTerminal, DrawsBoldAsBrightColoursAndEveryCell) {
  Cp437Glyphs glyphs;
  // Three cells with three sets of attributes. Each expected sequence begins with 0, so a cell's
  // look does not depend on what was drawn before it, and bold red becomes code 91 in place of a
  // bold switch, which terminals show in different ways.
  Page page = ScreenAfter(E + "1;31;44mA" + E + "0;5;33mB" + E + "0m\xb0");
  std::string drawn = PageToTerminal(page, glyphs);
  EXPECT_NE(drawn.find("\x1b[0;91;44mA"), std::string::npos);
  EXPECT_NE(drawn.find("\x1b[0;33;40;5mB"), std::string::npos);
  EXPECT_NE(drawn.find("\x1b[0;37;40m░"), std::string::npos);
  EXPECT_EQ(drawn.find("\x1b[1m"), std::string::npos);
  // 25 lines of 80 cells each, every line closed by a reset.
  std::size_t lines = 0;
  // The text searched for is five bytes long, so each step goes just past the hit.
  for (std::size_t at = 0; (at = drawn.find("\x1b[0m\n", at)) != std::string::npos; at += 5) ++lines;
  EXPECT_EQ(lines, 25u);
}

TEST(PageTerminal, RowsInUseEndAtTheLastRowThatShowsAnything) {
  Cp437Glyphs glyphs;
  struct Case {
    std::string name;
    std::string bytes;
    int rows;
  };
  const std::vector<Case> cases = {
      {"an empty page", E + "0m", 0},
      {"text on row 1", "title", 1},
      {"blanks and NUL bytes show nothing", E + "9;1H   \0\0" + E + "12;1H\xff", 0},
      {"a coloured blank shows", E + "1;1Hx" + E + "20;1H" + E + "44m " + E + "0m", 20},
      {"text in the last cell", E + "25;80Hz", 25},
      {"a line feed alone shows nothing", "x\r\n\r\n\r\n", 1},
  };
  for (const Case& c : cases) {
    Page page = ScreenAfter(c.bytes);
    // A row is in use when a glyph in it shows or its background is coloured. The one blue blank
    // on row 20 gives 20, while the byte 0xff on row 12, the no-break space of code page 437,
    // gives 0. This is why the glyph table is passed in.
    EXPECT_EQ(RowsInUse(page, glyphs), c.rows) << c.name;
    std::string drawn = PageToTerminal(page, glyphs, c.rows);
    EXPECT_EQ(CountOf(drawn, "\x1b[0m\n"), static_cast<size_t>(c.rows)) << c.name;
    // A shortened drawing has to be an exact beginning of the full one, so leaving out rows at the
    // bottom changes nothing in those above.
    EXPECT_EQ(drawn, PageToTerminal(page, glyphs).substr(0, drawn.size())) << c.name << ": the same rows";
  }
}

TEST(PageKeys, CtrlCInterruptsQAndCtrlDQuitAndOtherKeysGoOn) {
  struct Case {
    std::string keys;
    PageAnswer answer;
  };
  const std::vector<Case> cases = {
      {" ", PageAnswer::kNext},          {"x", PageAnswer::kNext},
      {"\x1b[B", PageAnswer::kNext},     {"\r", PageAnswer::kNext},
      {"q", PageAnswer::kQuit},          {"Q", PageAnswer::kQuit},
      {"\x04", PageAnswer::kQuit},       {"ab q", PageAnswer::kQuit},
      {"\x03", PageAnswer::kInterrupt},  {"x\x03", PageAnswer::kInterrupt},
      {"q\x03", PageAnswer::kQuit},      {"\x03q", PageAnswer::kInterrupt},
  };
  // One string stands for keys that arrive together. Keys without a meaning are passed over, and
  // the first of q, Ctrl-C and Ctrl-D decides: "ab q" quits, "q" before Ctrl-C quits, and the
  // other way round interrupts. PrintToString makes the control bytes readable in the message.
  for (const Case& c : cases) EXPECT_EQ(AnswerOf(c.keys), c.answer) << testing::PrintToString(c.keys);
}

TEST(PageAnsi, ReplaysToTheSamePage) {
  // Picks the places where a replay goes wrong first: colours with bold and blink, a full row
  // whose next letter wraps onto row 13, and text that ends in the very last cell, where one byte
  // too many would scroll the page.
  std::string bytes = E + "1;5;33;45mX" + E + "0;36;41m\xb0\xb1\xb2 " + E + "7;70HHere" + E + "0mEnd" + E +
                      "12;1H" + std::string(80, '\xc4') + E + "1;30;40mdark" + E + "25;77H" + E +
                      "32;44mlast" + E + "20;9H\x1a\x01\r";
  Page page = ScreenAfter(bytes);
  std::string ansi = PageToAnsi(page);

  Page expected = page;
  expected.at(19, 8).byte = ' ';  // control bytes become blanks
  expected.at(19, 9).byte = ' ';
  // The stream goes back through the same screen model, and the pages are compared as wholes,
  // colours included.
  EXPECT_EQ(ScreenAfter(ansi), expected);

  for (char c : ansi) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for control bytes
    // without this cast. ESC is the one control byte let through, so the stream cannot use CR or
    // LF to get to the next row.
    auto byte = static_cast<unsigned char>(c);
    EXPECT_FALSE(byte < 0x20 && byte != 0x1b) << "control byte " << int(byte) << " in the stream";
  }
}

// ---------------------------------------------------------------------------
// Telling a list screen from junk, and the command line.

TEST(ListScreenCheck, AcceptsWhatAListOpensWithAndRefusesTheRest) {
  struct Case {
    std::string name;
    std::string bytes;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"list opening", E + "0m@CLS@@MOREOFF@", true},
      {"clear first", "@CLS@hello", true},
      {"NUL bytes later on", E + "0mName\0\0\0\0"s, true},
      {"empty", "", false},
      {"NUL bytes first", "\0\0\0\0"s + E + "0m", false},
      {"PNG", "\x89PNG\r\n\x1a\n", false},
      {"plain text", "hello", false},
      {"ESC alone", "\x1b", false},
      {"half a clear", "@CLS", false},
      {"lower-case clear", "@cls@", false},
  };
  for (const Case& c : cases) {
    // The function returns the reason for a refusal, so no value means accepted. What counts is
    // how the bytes begin: NUL bytes after a proper opening pass, the same bytes in front do not,
    // and neither an ESC on its own nor half a clear is enough.
    EXPECT_EQ(!WhyNotListScreen(c.bytes).has_value(), c.accepted) << c.name;
  }
}

// The command line as krview's shell reads it.
kav::ParsedLine ParseKrview(const std::vector<std::string>& arguments) {
  // Reads the line without running anything. The result names an action, and its arguments are
  // meant for ReadOptions once that action is kRun.
  return kav::ParseArguments(Description(), arguments);
}

TEST(CommandLine, ReadsTheFilesAndTheOptions) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> files;
    bool all;
    std::optional<std::string> png_dir;
    std::optional<std::string> html_file;
    std::vector<std::string> directories;
  };
  // An absent option is told apart from one with a value, so an expected folder named "--all" is
  // not taken for none.
  const std::optional<std::string> none;
  const std::vector<Case> cases = {
      {{"msgall.ans"}, {"msgall.ans"}, false, none, none, {}},
      {{"--all", "msgall.ans"}, {"msgall.ans"}, true, none, none, {}},
      {{"msgall.ans", "--png", "out"}, {"msgall.ans"}, false, "out", none, {}},
      {{"--png=out", "x.ans", "--all"}, {"x.ans"}, true, "out", none, {}},
      {{"--png", "--all", "x.ans"}, {"x.ans"}, false, "--all", none, {}},  // the folder is the next argument
      {{"--", "--all"}, {"--all"}, false, none, none, {}},
      {{"--", "-"}, {"-"}, false, none, none, {}},
      {{"-5.ans"}, {"-5.ans"}, false, none, none, {}},  // a dash and no letter is a name
      {{"--html", "l.html", "a.ans", "b.ans"}, {"a.ans", "b.ans"}, false, none, "l.html", {}},
      {{"a.ans", "--html=l.html"}, {"a.ans"}, false, none, "l.html", {}},
      {{"-C", "/srv/bbs", "msg20.ans"}, {"msg20.ans"}, false, none, none, {"/srv/bbs"}},
      {{"-C/srv/bbs", "msg20.ans"}, {"msg20.ans"}, false, none, none, {"/srv/bbs"}},
  };
  for (const Case& c : cases) {
    const kav::ParsedLine line = ParseKrview(c.arguments);
    std::string name = c.files.front();
    // An assertion that ends the test, because the options of a refused line would say nothing.
    ASSERT_EQ(line.action, kav::ParsedLine::Action::kRun) << name << ": " << line.refusal;
    const Options options = ReadOptions(line.arguments);
    EXPECT_EQ(options.files, c.files) << name;
    EXPECT_EQ(options.all, c.all) << name;
    EXPECT_EQ(options.png_dir, c.png_dir) << name;
    EXPECT_EQ(options.html_file, c.html_file) << name;
    // -C is kept with the parsed line and not among krview's own options. Both ways of writing it,
    // with a space and without, give the same directory.
    EXPECT_EQ(line.arguments.directories, c.directories) << name;
  }
}

TEST(CommandLine, HelpAndVersionNeedNoFile) {
  EXPECT_EQ(ParseKrview({"-h"}).action, kav::ParsedLine::Action::kHelp);
  EXPECT_EQ(ParseKrview({"--help"}).action, kav::ParsedLine::Action::kHelp);
  EXPECT_EQ(ParseKrview({"--version"}).action, kav::ParsedLine::Action::kVersion);
}

TEST(CommandLine, RefusesWhatItCannotRead) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;  // part of the reason
  };
  const std::vector<Case> cases = {
      {{}, "no file"},
      {{"--all"}, "no file"},
      {{"a.ans", "b.ans"}, "more than one file"},
      {{"a.ans", "b.ans", "--png", "out"}, "more than one file"},
      {{"a.ans", "--png"}, "--png needs"},
      {{"a.ans", "--png="}, "--png needs"},
      {{"a.ans", "--html"}, "--html needs"},
      {{"a.ans", "-C"}, "-C needs"},
      {{"a.ans", "--colour"}, "unknown option --colour"},
      {{"a.ans", "--into", "dir"}, "unknown option --into"},
      {{"a.ans", "--html", "l.html", "--png", "out"}, "do not go together"},
      {{"a.ans", "--html", "l.html", "--all"}, "--all"},
      {{"-v", "a.ans"}, "unknown option -v"},
      {{"--all=yes", "a.ans"}, "--all takes no value"},
      {{""}, "empty"},
  };
  for (const Case& c : cases) {
    const kav::ParsedLine line = ParseKrview(c.arguments);
    EXPECT_EQ(line.action, kav::ParsedLine::Action::kRefuse) << c.error;
    // Matches a part of the reason, so the wording around it can change while the option at fault
    // still has to be named.
    EXPECT_NE(line.refusal.find(c.error), std::string::npos) << c.error << ": " << line.refusal;
  }
}

// ---------------------------------------------------------------------------
// The built program.

using kav::test::ReadFile;
using kav::test::TempDir;
using kav::test::WriteFile;

using kav::test::ProgramResult;

// Runs krview in `dir`, standard output captured or, with an
// `output_file`, sent there.
ProgramResult RunKrview(const TempDir& dir, const std::vector<std::string>& arguments,
                        const std::string& output_file = "") {
  return kav::test::RunProgram(KRVIEW_BIN, arguments, dir.path(), "", output_file);
}

TEST(KrviewProgram, AllPrintsThePagesAsPlainTextInOrder) {
  TempDir dir;
  WriteFile(dir / "msgall.ans", ThreePageScreen());
  // Standard output is no terminal, so there is no waiting with or without --all.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--all", dir / "msgall.ans"}, std::vector<std::string>{dir / "msgall.ans"}}) {
    ProgramResult run = RunKrview(dir, arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << "a pipe gets no escapes";

    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Three pages of 25 lines and a rule before the second and the third: 75 + 2 = 77.
    ASSERT_EQ(lines.size(), 3u * 25 + 2);
    EXPECT_EQ(lines[25], PageRule(2).substr(0, 80));
    EXPECT_EQ(lines[51], PageRule(3).substr(0, 80));
    const std::vector<std::vector<int>> expected = {Range(1, 19), Range(20, 38), Range(39, 45)};
    for (int p = 0; p < 3; ++p) {
      std::string page;
      for (int r = 0; r < 25; ++r) page += lines[p * 26 + r] + "\n";
      EXPECT_EQ(NamesIn(page), expected[p]) << "page " << p + 1;
      EXPECT_EQ(lines[p * 26], lines[0]) << "the title stays on page " << p + 1;
      EXPECT_NE(lines[p * 26].find("░▒▓"), std::string::npos);
    }
    EXPECT_EQ(lines[52 + 9].substr(0, 11), "KAV-REN 3.0");
    EXPECT_EQ(lines[52 + 10], std::string(68, ' ') + "END OF LIST");
  }
}

using kav::test::DecodePng;
using kav::test::Picture;

// The colour at the top-left pixel of a cell (1-based), where the
// background shows in this font.
std::array<int, 3> CellBackground(const Picture& picture, int row, int column) {
  // A cell is 8 pixels wide and 16 high, which makes 80 columns 640 pixels and 25 rows 400. Row 1,
  // column 10 starts at pixel (72, 0).
  return picture.At((column - 1) * 8, (row - 1) * 16);
}

TEST(KrviewProgram, PngWritesOnePictureAPageAt640By400) {
  TempDir dir;
  WriteFile(dir / "msgall.ans", ThreePageScreen());
  std::string out = dir / "pictures/of/pages";
  // The folder is made first because krview does not make it.
  fs::create_directories(out);
  ProgramResult run = RunKrview(dir, {dir / "msgall.ans", "--png", out});
  ASSERT_EQ(run.status, 0) << run.err;

  EXPECT_THAT(test::EntryNames(out), testing::UnorderedElementsAre("page-1.png", "page-2.png", "page-3.png"));

  std::vector<Picture> pictures;
  for (int n = 1; n <= 3; ++n) {
    std::optional<Picture> picture = DecodePng(out + "/page-" + std::to_string(n) + ".png");
    ASSERT_TRUE(picture) << "page " << n;
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 400);
    std::set<std::array<unsigned char, 3>> colours;
    // The pixels are three bytes each in one long row; the bound keeps the last group whole.
    for (std::size_t i = 0; i + 2 < picture->rgb.size(); i += 3) {
      colours.insert({picture->rgb[i], picture->rgb[i + 1], picture->rgb[i + 2]});
    }
    EXPECT_GE(colours.size(), 5u) << "page " << n << " shows the list's colours";
    // Row 1 column 10 is the title bar (white on blue), row 2 column 1 is
    // black on red, row 25 is empty: so the rows stand where they belong.
    auto title = CellBackground(*picture, 1, 10);
    // Wide limits on each channel, so the test asks for a clear blue and not for one exact shade.
    EXPECT_TRUE(title[2] > 100 && title[0] < 60 && title[1] < 60) << "page " << n;
    auto area = CellBackground(*picture, 2, 1);
    EXPECT_TRUE(area[0] > 100 && area[1] < 60 && area[2] < 60) << "page " << n;
    EXPECT_EQ(CellBackground(*picture, 25, 1), (std::array<int, 3>{0, 0, 0})) << "page " << n;
    pictures.push_back(std::move(*picture));
  }
  // Two equal pictures would mean that one page had been drawn twice.
  EXPECT_NE(pictures[0].rgb, pictures[1].rgb);
  EXPECT_NE(pictures[1].rgb, pictures[2].rgb);
  EXPECT_NE(run.out.find("page-3.png"), std::string::npos);
}

TEST(KrviewProgram, RefusesWhatIsNoListScreen) {
  TempDir dir;
  WriteFile(dir / "empty.ans", "");
  // The literal is cut after \x7f because a hex escape takes all the hex digits that follow, and
  // the E of "ELF" is one. The suffix s keeps the NUL bytes, without which the string would be
  // empty and test another case.
  WriteFile(dir / "junk.ans", "\0\0\0\x7f" "ELF\x01\x02"s + std::string(4096, '\0'));
  WriteFile(dir / "text.ans", "just some words\r\n");
  ::mkdir((dir / "folder.ans").c_str(), 0755);
  ASSERT_EQ(::mkfifo((dir / "pipe.ans").c_str(), 0644), 0);  // would block an open that waits
  {
    // The file opens as a list screen does, so its size is the one thing left to refuse it for.
    std::string header = E + "0m";
    WriteFile(dir / "huge.ans", header);
    ASSERT_EQ(::truncate((dir / "huge.ans").c_str(), 17 << 20), 0);  // sparse, so cheap
  }
  struct Case {
    std::string file;
    std::string cause;  // part of the message
  };
  const std::vector<Case> cases = {
      {"missing.ans", "No such file"},   {"empty.ans", "empty"},
      {"junk.ans", "not a list screen"}, {"text.ans", "not a list screen"},
      {"folder.ans", "directory"},       {"pipe.ans", "not a regular file"},
      {"huge.ans", "too large"},
  };
  for (const Case& c : cases) {
    // Each bad file is tried as text and as pictures. The folder for the pictures does not exist
    // either, yet the message has to be about the input, so the input is judged before the folder.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{dir / c.file}, std::vector<std::string>{dir / c.file, "--png", dir / "pngs"}}) {
      ProgramResult run = RunKrview(dir, arguments);
      EXPECT_EQ(run.status, 1) << c.file;
      EXPECT_EQ(run.out, "") << c.file;
      // rfind with position 0 looks at the very start alone, so the result is 0 exactly when the
      // message begins with this text.
      EXPECT_EQ(run.err.rfind("krview: ", 0), 0u) << c.file << ": " << run.err;
      EXPECT_NE(run.err.find(c.cause), std::string::npos) << c.file << ": " << run.err;
    }
  }
  EXPECT_FALSE(fs::exists(dir / "pngs")) << "nothing is made for junk";
}

TEST(KrviewProgram, ReportsFailuresWithStatusOne) {
  TempDir dir;
  WriteFile(dir / "msgall.ans", ThreePageScreen());
  WriteFile(dir / "a-file", "x");
  struct Case {
    std::string name;
    std::vector<std::string> arguments;
    // Empty to capture standard output, otherwise the path it is sent to.
    std::string output_file;
    std::string cause;
  };
  const std::vector<Case> cases = {
      {"a full disk", {dir / "msgall.ans"}, "/dev/full", "write error: No space left on device"},
      {"png folder is a file", {dir / "msgall.ans", "--png", dir / "a-file"}, "", "a-file"},
  };
  for (const Case& c : cases) {
    ProgramResult run = RunKrview(dir, c.arguments, c.output_file);
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(run.err.rfind("krview: ", 0), 0u) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.cause), std::string::npos) << c.name << ": " << run.err;
  }
}

TEST(KrviewProgram, RefusesAMissingFolderForPicturesAsForThePage) {
  TempDir dir;
  WriteFile(dir / "msgall.ans", ThreePageScreen());
  WriteFile(dir / "a-file", "x");
  // One snapshot serves all the cases: as each has to leave the tree unchanged, the next one
  // starts from the same state.
  const kav::test::TreeSnapshot before = kav::test::SnapshotTree(dir.path());
  struct Case {
    std::vector<std::string> arguments;
    std::string message;  // what standard error begins with
  };
  // Neither option makes a missing folder. The paths are relative to the directory of the run, and
  // the message repeats them as they were typed. A regular file in the middle of the path gives
  // "Not a directory" instead of "No such file".
  const std::vector<Case> cases = {
      {{"--png", "pictures", "msgall.ans"}, "krview: cannot write pictures into pictures: No such file or directory"},
      {{"--png", "web/pictures", "msgall.ans"},
       "krview: cannot write pictures into web/pictures: No such file or directory"},
      {{"--png", "a-file/pictures", "msgall.ans"}, "krview: cannot write pictures into a-file/pictures: Not a directory"},
      {{"--html", "web/lists.html", "msgall.ans"}, "krview: cannot create web/lists.html: No such file or directory"},
  };
  for (const Case& c : cases) {
    ProgramResult run = RunKrview(dir, c.arguments);
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    EXPECT_EQ(kav::test::SnapshotTree(dir.path()), before) << c.message << ": nothing made";
  }
}

TEST(KrviewProgram, HelpAndVersionPrintOnStandardOutputAndTouchNothing) {
  TempDir dir;
  WriteFile(dir / "msgall.ans", ThreePageScreen());
  const kav::test::TreeSnapshot before = kav::test::SnapshotTree(dir.path());
  struct Case {
    std::vector<std::string> arguments;
    std::string out;  // part of standard output
  };
  // The third case has a file and a picture folder on the line as well: help wins over the work,
  // and the folder is not made.
  const std::vector<Case> cases = {
      {{"--help"}, "usage: krview"},
      {{"-h"}, "--html OUT.html"},
      {{dir / "msgall.ans", "--help", "--png", dir / "pngs"}, "Exit status"},
      {{"--version"}, std::string("krview ") + kav::kProgramVersion + "\n"},
  };
  for (const Case& c : cases) {
    ProgramResult run = RunKrview(dir, c.arguments);
    EXPECT_EQ(run.status, 0) << c.out << ": " << run.err;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(kav::test::SnapshotTree(dir.path()), before) << c.out;
  }
}

TEST(KrviewProgram, RefusesAWrongCommandLineWithStatusTwoAndTouchesNothing) {
  TempDir dir;
  WriteFile(dir / "msgall.ans", ThreePageScreen());
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--colour", dir / "msgall.ans"},
      {"--png", dir / "pngs", "--bogus", dir / "msgall.ans"},
      {"--html", dir / "l.html", "--png", dir / "pngs", dir / "msgall.ans"},
      {dir / "msgall.ans", dir / "msgall.ans"},
      {"-C", dir / "missing", "msgall.ans"},
      {"--html-index", dir.path(), dir / "msgall.ans"},
      {"--html-index", dir.path(), "--png", dir / "pngs"},
      {"--html-index", dir.path(), "--html", dir / "l.html"},
  };
  for (const auto& arguments : cases) {
    ProgramResult run = RunKrview(dir, arguments);
    std::string name = arguments.empty() ? "no argument" : arguments.front();
    // Status 2 is for a command line that cannot be used, against status 1 for a run that fails at
    // its work.
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_EQ(run.out, "") << name;
    EXPECT_EQ(run.err.rfind("krview: ", 0), 0u) << name << ": " << run.err;
    // With -C the line itself is well formed and the directory is what fails, so the usage text is
    // not asked for.
    if (name != "-C") {
      EXPECT_NE(run.err.find("usage: krview"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(dir / "pngs")) << name;
    EXPECT_FALSE(fs::exists(dir / "l.html")) << name;
  }
  ProgramResult missing = RunKrview(dir, {"-C", dir / "missing", "msgall.ans"});
  EXPECT_NE(missing.err.find("missing: No such file"), std::string::npos) << missing.err;
}

TEST(KrviewProgram, RunsInTheDirectoryThatDashCNames) {
  TempDir dir;
  fs::create_directories(dir / "board/screens");
  WriteFile(dir / "board/screens/msgall.ans", ThreePageScreen());
  // The file is named relative to the directory given with -C, not to the one krview was started
  // in. The same holds for the picture folder in the second run.
  ProgramResult text = RunKrview(dir, {"-C", dir / "board", "screens/msgall.ans"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(NamesIn(text.out), Range(1, 45));
  fs::create_directories(dir / "board/screens/pages");
  ProgramResult pictures = RunKrview(dir, {"-C", dir / "board/screens", "--png", "pages", "msgall.ans"});
  ASSERT_EQ(pictures.status, 0) << pictures.err;
  EXPECT_TRUE(fs::exists(dir / "board/screens/pages/page-3.png"));
}

// krview on a pseudo-terminal, as a caller's sysop runs it.
using kav::test::LiveProgram;

LiveProgram KrviewOnATerminal(const std::string& file, int rows = 30, int columns = 100,
                              const std::string& option = "") {
  // The default size of 30 by 100 is larger than a page, so tests that are not about the size get
  // no warning and have room for the prompt.
  std::vector<std::string> arguments;
  if (!option.empty()) arguments.push_back(option);
  arguments.push_back(file);
  return LiveProgram(LiveProgram::TerminalSize{rows, columns}, KRVIEW_BIN, arguments, "/");
}

// Both have to be off: without ICANON a key arrives before Enter is pressed, and without ECHO it
// does not appear on the page.
bool KeysAreRaw(const struct termios& t) { return (t.c_lflag & (ICANON | ECHO)) == 0; }
// Compares the local flags together with VMIN and VTIME, the settings that rule how single keys
// are read.
bool SameLocalModes(const struct termios& a, const struct termios& b) {
  return a.c_lflag == b.c_lflag && a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

TEST(KrviewOnATerminal, WaitsForAKeyBetweenPagesInColour) {
  TempDir dir;
  WriteFile(dir / "msgall.ans", ThreePageScreen());
  LiveProgram run = KrviewOnATerminal(dir / "msgall.ans");
  // Each key is typed after its prompt has been seen, which keeps the test in step with the
  // program. It also gives the next check its meaning: the prompt is out, so if page 2 is absent,
  // krview is waiting.
  ASSERT_TRUE(run.WaitForOutput("page 1: any key")) << run.output();
  EXPECT_TRUE(KeysAreRaw(run.TerminalSettings()));
  EXPECT_EQ(run.output().find("Name 020"), std::string::npos) << "page 2 waits for a key";
  EXPECT_NE(run.output().find("\x1b[0;92;40mName 001"), std::string::npos) << "bold green is bright green";
  EXPECT_NE(run.output().find("░▒▓"), std::string::npos) << "code page 437 arrives as UTF-8";

  run.Type(" ");
  ASSERT_TRUE(run.WaitForOutput("page 2: any key")) << run.output();
  EXPECT_NE(run.output().find("Name 020"), std::string::npos);
  run.Type("x");
  ASSERT_TRUE(run.WaitForOutput("END OF LIST"));
  // By now two keys have been typed for three pages, and no third is sent, so a wait after the
  // last page would keep the run from ending.
  EXPECT_EQ(run.Wait(), 0) << "the last page ends the run without a wait";
  EXPECT_EQ(run.output().find("page 3: any key"), std::string::npos);
  // The pseudo-terminal outlives the program, so its settings can still be read after the exit.
  EXPECT_TRUE(SameLocalModes(run.TerminalSettings(), run.InitialSettings()));
}

TEST(KrviewOnATerminal, PutsTheTerminalBackOnEveryWayOut) {
  struct Case {
    std::string name;
    std::string keys;  // typed at the first pause, when no signal is sent
    int signal;
    // 128 plus the signal number is how a shell shows a run ended by a signal: 130 for SIGINT, 143
    // for SIGTERM and 129 for SIGHUP. A typed Ctrl-C has to look the same as the signal, while q
    // and Ctrl-D are a normal end.
    int status;
  };
  const std::vector<Case> cases = {
      {"q", "q", 0, 0},
      {"Ctrl-C typed", "\x03", 0, 128 + SIGINT},
      {"Ctrl-D typed", "\x04", 0, 0},
      {"SIGINT", "", SIGINT, 128 + SIGINT},
      {"SIGTERM", "", SIGTERM, 128 + SIGTERM},
      {"SIGHUP", "", SIGHUP, 128 + SIGHUP},
  };
  TempDir dir;
  WriteFile(dir / "msgall.ans", ThreePageScreen());
  for (const Case& c : cases) {
    LiveProgram run = KrviewOnATerminal(dir / "msgall.ans");
    ASSERT_TRUE(run.WaitForOutput("page 1: any key")) << c.name;
    // The modes have to be changed at this point, or finding the first settings again at the end
    // would prove nothing.
    ASSERT_TRUE(KeysAreRaw(run.TerminalSettings())) << c.name;
    if (c.signal != 0) {
      run.Signal(c.signal);
    } else {
      run.Type(c.keys);
    }
    EXPECT_EQ(run.Wait(), c.status) << c.name;
    EXPECT_TRUE(SameLocalModes(run.TerminalSettings(), run.InitialSettings())) << c.name;
    EXPECT_EQ(run.output().find("Name 020"), std::string::npos) << c.name;
  }
}

// A background job of the terminal reads no key and sets no mode, which
// would stop it: its pages follow one another. The limit on Wait is a
// guard against a stopped job, not a measure of speed.
TEST(KrviewOnATerminal, InTheBackgroundShowsThePagesWithoutWaiting) {
  TempDir dir;
  WriteFile(dir / "msgall.ans", ThreePageScreen());
  LiveProgram run(LiveProgram::Kind::kBackground, KRVIEW_BIN, {dir / "msgall.ans"}, "/");
  // On Linux 22 is SIGTTOU, which the terminal sends to a background job that tries to set its
  // modes.
  EXPECT_EQ(run.Wait(20000), 0) << "128 + 22 is a job stopped for changing a terminal mode";
  EXPECT_TRUE(SameLocalModes(run.TerminalSettings(), run.InitialSettings()));
  EXPECT_NE(run.output().find("Name 020"), std::string::npos) << run.output();
  EXPECT_EQ(run.output().find("any key"), std::string::npos) << run.output();
}

// The rows a terminal of that size shows after the bytes, as UTF-8 with
// the blanks at the end left out: the terminal emulator is libvterm.
std::vector<std::string> TerminalRows(const std::string& bytes, int rows, int columns) {
  // The deleter frees the emulator on each way out. The screen obtained from it below belongs to
  // it and is not freed on its own.
  std::unique_ptr<VTerm, void (*)(VTerm*)> terminal(vterm_new(rows, columns), vterm_free);
  // Set before any input is written, since krview's output is UTF-8 and would otherwise be split
  // into single bytes.
  vterm_set_utf8(terminal.get(), 1);
  VTermScreen* screen = vterm_obtain_screen(terminal.get());
  vterm_screen_reset(screen, 1);
  vterm_input_write(terminal.get(), bytes.data(), bytes.size());
  std::vector<std::string> shown;
  for (int row = 0; row < rows; ++row) {
    std::string line;
    for (int column = 0; column < columns; ++column) {
      VTermScreenCell cell{};
      vterm_screen_get_cell(screen, VTermPos{row, column}, &cell);
      // A cell nothing was written to has 0 as its first character. It becomes a blank, so that
      // columns keep their places and the trimming below can drop it.
      char32_t glyph = cell.chars[0] == 0 ? U' ' : cell.chars[0];
      kav::test::AppendUtf8(line, glyph);
    }
    shown.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  }
  return shown;
}

TEST(KrviewOnATerminal, APageAndItsPromptFitIntoTwentyFiveRows) {
  TempDir dir;
  WriteFile(dir / "msgall.ans", ThreePageScreen());
  // Exactly the size of a page, with no row to spare for the prompt. A program that sent all 25
  // rows and then the prompt would scroll the title away.
  LiveProgram run = KrviewOnATerminal(dir / "msgall.ans", 25, 80);
  for (int page = 1; page <= 2; ++page) {
    std::string prompt = "page " + std::to_string(page) + ": any key";
    ASSERT_TRUE(run.WaitForOutput(prompt)) << run.output();
    // The output holds all bytes since the start, so the emulator replays the earlier pages too
    // and shows what the terminal shows at this moment.
    std::vector<std::string> rows = TerminalRows(run.output(), 25, 80);
    EXPECT_NE(rows[0].find("Conferences"), std::string::npos) << "page " << page << " keeps its title: " << rows[0];
    EXPECT_EQ(rows[1].rfind("AREAConference Name", 0), 0u) << rows[1];
    // Index 2 is row 3, the first row of names: name 1 on the first page and name 20, after 19
    // names, on the second.
    EXPECT_NE(rows[2].find(NameText(page == 1 ? 1 : 20)), std::string::npos) << rows[2];
    EXPECT_NE(rows[24].find(prompt), std::string::npos) << "the prompt stands on row 25: " << rows[24];
    run.Type(" ");
  }
  ASSERT_TRUE(run.WaitForOutput("END OF LIST"));
  EXPECT_EQ(run.Wait(), 0);
  EXPECT_EQ(run.output().find("warning"), std::string::npos) << "80 x 25 is large enough";
}

// The rows a 25-row terminal shows once krview has ended and the shell's
// prompt ("$ ") has come back after its output.
std::vector<std::string> RowsWithTheShellPrompt(const LiveProgram& run) {
  // The emulator's rows come back without trailing blanks, so the tests look for "$" alone.
  return TerminalRows(run.output() + "$ ", 25, 80);
}

TEST(KrviewOnATerminal, TheLastPageKeepsItsTitleWhenTheShellComesBack) {
  TempDir dir;
  WriteFile(dir / "msgall.ans", ThreePageScreen());
  // A page that uses row 25: nothing is left below it to move to.
  WriteFile(dir / "full.ans", E + "0m@CLS@The Title" + E + "25;1HThe Bottom Row");
  struct Case {
    std::string name;
    std::string file;
    std::string keys;    // typed at each prompt
    std::string last;    // text on the last row drawn
    int prompt_row;      // where the shell's prompt stands (0-based)
  };
  // END OF LIST stands on row 11, so the shell's prompt belongs on row 12, which is index 11.
  // After q the page prompt on row 25 gives its place to the shell's, at index 24.
  const std::vector<Case> cases = {
      {"the last page", "msgall.ans", " ", "END OF LIST", 11},
      {"q at the first page", "msgall.ans", "q", NameText(19), 24},
      {"a last page down to row 25", "full.ans", "", "The Bottom Row", 24},
  };
  for (const Case& c : cases) {
    LiveProgram run = KrviewOnATerminal(dir / c.file, 25, 80);
    if (!c.keys.empty()) {
      ASSERT_TRUE(run.WaitForOutput("page 1: any key")) << c.name;
      run.Type(c.keys);
      // A blank goes on to the second prompt and needs another key there; q ends the run at the
      // first.
      if (c.keys == " ") {
        ASSERT_TRUE(run.WaitForOutput("page 2: any key")) << c.name;
        run.Type(c.keys);
      }
    }
    ASSERT_EQ(run.Wait(), 0) << c.name;
    std::vector<std::string> rows = TerminalRows(run.output(), 25, 80);
    EXPECT_NE(rows[0].find(c.file == "full.ans" ? "The Title" : "Conferences"), std::string::npos)
        << c.name << ": the title still stands on row 1: " << rows[0];
    auto holds = [&c](const std::string& row) { return row.find(c.last) != std::string::npos; };
    // Exactly once: none would mean that the row was overwritten or scrolled away, two that the
    // page was drawn again below itself.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), holds), 1) << c.name << ": " << c.last;
    EXPECT_EQ(run.output().find("page 3: any key"), std::string::npos) << c.name;
    std::vector<std::string> shown = RowsWithTheShellPrompt(run);
    // The page that goes down to row 25 fits neither branch. It leaves the shell's prompt no free
    // row, so its title is checked before that prompt and not after it.
    if (c.prompt_row < 24) {
      EXPECT_EQ(shown[0], rows[0]) << c.name << ": the shell's prompt scrolls nothing";
      EXPECT_TRUE(holds(shown[c.prompt_row - 1])) << c.name << ": " << shown[c.prompt_row - 1];
      EXPECT_EQ(shown[c.prompt_row], "$") << c.name << ": the prompt comes right below the list";
    } else if (c.keys == "q") {
      EXPECT_EQ(shown[0], rows[0]) << c.name << ": the shell's prompt scrolls nothing";
      EXPECT_EQ(shown[24], "$") << c.name << ": the page prompt makes way for the shell's";
    }
  }
  // With --all the pages run on, and the shell's prompt comes right after
  // the last row that shows anything, with no blank rows scrolled in.
  LiveProgram all = KrviewOnATerminal(dir / "msgall.ans", 25, 80, "--all");
  ASSERT_EQ(all.Wait(), 0);
  std::vector<std::string> shown = RowsWithTheShellPrompt(all);
  // Three pages are longer than 25 rows, so the screen has scrolled: the end of the list is next
  // to last and the prompt follows on the last row.
  EXPECT_NE(shown[23].find("END OF LIST"), std::string::npos) << shown[23];
  EXPECT_EQ(shown[24], "$");
}

TEST(KrviewOnATerminal, SaysOnceThatATerminalIsTooSmallAndGoesOn) {
  TempDir dir;
  WriteFile(dir / "msgall.ans", ThreePageScreen());
  // Columns come first in the message, while the calls below give the rows first.
  const std::string warning = "krview: warning: the terminal is 80x20; a page needs 80x25";
  {
    LiveProgram run = KrviewOnATerminal(dir / "msgall.ans", 20, 80);
    ASSERT_TRUE(run.WaitForOutput("page 1: any key")) << run.output();
    run.Type(" ");
    ASSERT_TRUE(run.WaitForOutput("page 2: any key")) << run.output();
    run.Type("q");
    EXPECT_EQ(run.Wait(), 0);
    // Two pages and two prompts have been shown by now, so a warning made for each page would
    // count twice.
    EXPECT_EQ(CountOf(run.output(), warning), 1u) << run.output();
  }
  {
    // High enough but too narrow: the width alone has to bring the warning, also when there are no
    // pauses.
    LiveProgram run = KrviewOnATerminal(dir / "msgall.ans", 25, 60, "--all");
    EXPECT_EQ(run.Wait(), 0);
    EXPECT_EQ(CountOf(run.output(), "krview: warning: the terminal is 60x25; a page needs 80x25"), 1u);
    // Counts in the bytes sent, not on the emulated screen, so the wrapping at 60 columns does not
    // matter.
    EXPECT_EQ(CountOf(run.output(), "END OF LIST"), 1u) << "every page is still shown";
  }
}

}  // namespace
}  // namespace kav::krview
