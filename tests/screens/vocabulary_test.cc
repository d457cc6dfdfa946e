// The fixed byte strings every list screen is made of.
#include "screens/vocabulary.h"

#include <gtest/gtest.h>

#include <cctype>

#include "host/failure.h"
#include "support/expect_failure.h"
#include "support/screen_bytes.h"

namespace kav::screen {
namespace {

using test::At;
using test::Repeat;

TEST(Vocabulary, StringsBuiltOnceHaveTheirExactBytes) {
  EXPECT_EQ(EndOfListLine().size(), 103u);
  EXPECT_EQ(EndOfListLine(), test::kEndOfList);
  EXPECT_EQ(ShadeBar().size(), 23u);
  EXPECT_EQ(ShadeBar(), ESC "[0m" ESC "[34;40m" LIGHT_TO_DARK ESC "[37;44m");
  // Rows 23 down to 3 are cleared one by one: 14 two-digit rows of 10 bytes and 7 one-digit rows
  // of 9 make 140 + 63 = 203.
  EXPECT_EQ(LineClear().size(), 203u);
  EXPECT_EQ(LineClear().substr(0, 10), ESC "[23;1H" ESC "[K");
  EXPECT_EQ(LineClear().substr(203 - 9), ESC "[3;1H" ESC "[K");
  EXPECT_EQ(LineClear(), test::LineClear());
}

TEST(Vocabulary, EndOfListPutsItsTextInColumns69To79) {
  // These are byte offsets. 68 blanks fill columns 1 to 68, and the 16 bytes of escape sequences
  // before the text take no column, so its 11 characters fall in columns 69 to 79.
  EXPECT_EQ(EndOfListLine().find_first_not_of(' '), 68u);
  EXPECT_EQ(EndOfListLine().find("END OF LIST"), 68u + 16u);
}

TEST(Vocabulary, ColourPairsAndCursorPlacement) {
  // The foreground is sent as 30 plus the first number and the background as 40 plus the second,
  // so (1, 0) gives 31;40.
  EXPECT_EQ(ColourPair(1, 0), ESC "[31;40m");
  EXPECT_EQ(ColourPair(7, 4), ESC "[37;44m");
  EXPECT_EQ(ColourPair(0, 7), ESC "[30;47m");
  // The row comes first, and column 0 is sent as it is, not raised to 1.
  EXPECT_EQ(CursorTo(3, 0), ESC "[3;0H");
  EXPECT_EQ(CursorTo(23, 80), ESC "[23;80H");
  EXPECT_EQ(Escape("K"), ESC "[K");
}

struct TitleCase {
  const char* name;
  std::string title;
  // Half of what the title leaves of 74 columns: "File Areas" has 10 characters, so (74 - 10) / 2
  // = 32. One count serves both sides, so the titles in the table need an even length.
  size_t blanks_each_side;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class TitleLineTest : public testing::TestWithParam<TitleCase> {};

TEST_P(TitleLineTest, CentresTheTitleBetweenTheShades) {
  const TitleCase& c = GetParam();
  const std::string pad(c.blanks_each_side, ' ');
  const std::string expected =
      ESC "[0m" ESC "[34;40m" LIGHT_TO_DARK ESC "[37;44m" + pad + c.title + pad + ESC "[34;40m" DARK_TO_LIGHT;
  EXPECT_EQ(TitleLine(c.title), expected);
}

// The last argument makes each case's name part of its test's name, so names must be unique and
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Titles, TitleLineTest,
    testing::Values(TitleCase{"Empty", "", 37}, TitleCase{"Short", "File Areas", 32},
                    TitleCase{"Longest", std::string(74, 'T'), 0}),
    [](const testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

TEST(TitleLine, ATitleOver74CharactersIsAFailure) {
  // The two shades take 3 columns each, which leaves 74 of 80 for the title. The failure quotes
  // the refused title in full.
  EXPECT_FAILURE(TitleLine(std::string(76, 'T')),
                 "cannot centre the list title: longer than 74 characters: \"" + std::string(76, 'T') + "\"");
}

TEST(HeadingLines, MessageHeadingHasItsExactBytes) {
  EXPECT_EQ(MessageHeadingLine(),
            At(2, 1) + ESC "[30;41mAREA" ESC "[30;42mConference Name" + Repeat(20, ' ') +
                ESC "[32;46m" DARK_TO_LIGHT ESC "[30;46m Network Name" LIGHT_TO_DARK
                ESC "[34;40m  ALIAS  " ESC "[33;40m" LIGHT_TO_DARK
                ESC "[1m" ESC "[33;43mHi Msg#" ESC "[0m" ESC "[33;40m" DARK_TO_LIGHT);
}

TEST(HeadingLines, FileHeadingHasItsExactBytes) {
  EXPECT_EQ(FileHeadingLine(),
            At(2, 1) + ESC "[30;41mAREA" ESC "[30;46m ------- Contains ------- " ESC "[36;40m" DARK_TO_LIGHT +
                Repeat(18, ' ') + ESC "[35;40m" LIGHT_TO_DARK ESC "[1m" ESC "[33;45m FILES " ESC "[0m"
                ESC "[35;40m" DARK_TO_LIGHT "   " ESC "[32;40m" LIGHT_TO_DARK
                ESC "[1m" ESC "[36;42m BYTES " ESC "[0m" ESC "[32;40m" DARK_TO_LIGHT);
}

// The columns a line fills: its characters without escape sequences and
// line ends.
size_t Columns(const std::string& line) {
  size_t columns = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    // A sequence runs from ESC to its first letter: in ESC "[31;40m" the scan stops at the m, and
    // the loop's own step then passes it. A sequence without a letter ends the count at the end of
    // the line.
    if (line[i] == '\x1b') {
      while (i < line.size() && !isalpha(static_cast<unsigned char>(line[i]))) ++i;
      continue;
    }
    if (line[i] != '\r' && line[i] != '\n') ++columns;
  }
  return columns;
}

TEST(HeadingLines, BothAre80ColumnsWide) {
  // For the messages the visible pieces add up to 4 + 15 + 20 + 3 + 13 + 3 + 9 + 3 + 7 + 3 = 80.
  EXPECT_EQ(Columns(MessageHeadingLine()), 80u);
  EXPECT_EQ(Columns(FileHeadingLine()), 80u);
}

TEST(FixedSequences, TopOfFileAndPageBreak) {
  EXPECT_EQ(TopOfFileSequence(), ESC "[0m@CLS@@MOREOFF@");
  // The clearing comes after the pause and stops at row 3, so the heading on row 2 stays for the
  // next page.
  EXPECT_EQ(PageBreakSequence(), "@MOREON@@MORE@@MOREOFF@" + test::LineClear());
}

TEST(CreditLines, MessageVariantIsNotPlaced) {
  EXPECT_EQ(MessageCreditLine(), ESC "[1m" ESC "[30;40mKAV-REN 3.0 - TriBBS ANSI list maker" ESC "[34;40m" +
                                     Repeat(43, '\xc4') + CRLF);
  // Name, version and credit text fill columns 1 to 36, the rule 37 to 79.
  EXPECT_EQ(Columns(MessageCreditLine()), 79u);
}

TEST(CreditLines, FileVariantIsPlacedOnItsRow) {
  EXPECT_EQ(FileCreditLine(4), ESC "[1m" ESC "[4;1H" ESC "[30;40mKAV-REN 3.0 - TriBBS ANSI list maker     "
                               ESC "[34;40m" + Repeat(37, '\xc4') + CRLF);
  // Five blanks follow the 36 characters of text here, then a rule of 37: 36 + 5 + 37 = 78, one
  // column less than the message variant.
  EXPECT_EQ(Columns(FileCreditLine(22)), 78u);
}

}  // namespace
}  // namespace kav::screen
