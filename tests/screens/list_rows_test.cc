// One row of each list: the worked examples byte for byte, where numbers
// start, and what a missing cache record shows.
#include "screens/list_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "support/screen_bytes.h"

namespace kav::screen {
namespace {

using test::At;
using test::CountText;
using test::Padded;
using test::Repeat;

// Sets just the three fields that the rows below depend on; the rest of the record keeps its
// defaults. The name and network are passed to ConferenceRow separately, in a cache record.
ConferenceRecord Conference(bool networked, bool aliases, int32_t high_message) {
  ConferenceRecord r;
  r.is_networked = networked;
  r.aliases_allowed = aliases;
  r.high_message = high_message;
  return r;
}

// The counts arrive as ready text with their commas, so a row's start column follows from the
// length of the trimmed text and not from a number.
AreaCacheRecord CachedArea(const std::string& name, const std::string& bytes, const std::string& files) {
  AreaCacheRecord r;
  r.name = Padded(name, 40);
  r.byte_count_text = CountText(bytes);
  r.file_count_text = CountText(files);
  return r;
}

FileAreaRecord Area(bool cd_rom) {
  FileAreaRecord r;
  r.is_cd_rom = cd_rom;
  return r;
}

// A conference that is not networked gets the literal LOCAL in place of its network text, so the
// blank network passed here never shows. The high message 1234 has four digits and starts at 78 -
// 4 = column 74.
TEST(ConferenceRow, LocalConferenceWithAliases) {
  const std::string name = Padded("General Chat", 40);
  const std::string row = ConferenceRow(7, 3, Conference(false, true, 1234), {name, Padded("", 15)});
  EXPECT_EQ(row, ESC "[1m" ESC "[3;3H" ESC "[31;40m7" ESC "[0m" ESC "[1m" ESC "[3;5H" ESC "[32;40m" + name +
                     CRLF ESC "[0m" ESC "[3;44H" ESC "[36;40m" ESC "[0m" ESC "[36;40mLOCAL" ESC "[1m" CRLF
                     ESC "[3;63H" ESC "[34;40m" CHECK_MARK CRLF ESC "[3;74H" ESC "[33;40m1234" CRLF);
  // Counts the literal bytes independently of the macros: a change to ESC, CRLF or CHECK_MARK
  // would alter both sides of the comparison above alike, but not this total.
  EXPECT_EQ(row.size(), 164u);
}

// Without aliases the piece at column 63 is missing altogether, cursor placement included; no
// blank is written in its stead.
TEST(ConferenceRow, NetworkedConferenceWithoutAliases) {
  const std::string name = Padded("ExampleNet Chat", 40);
  const std::string network = Padded("ExampleNet", 15);
  EXPECT_EQ(ConferenceRow(12, 8, Conference(true, false, 0), {name, network}),
            ESC "[1m" ESC "[8;2H" ESC "[31;40m12" ESC "[0m" ESC "[1m" ESC "[8;5H" ESC "[32;40m" + name +
                CRLF ESC "[0m" ESC "[8;44H" ESC "[36;40m" ESC "[1m" ESC "[36;40m" + network +
                CRLF ESC "[8;77H" ESC "[33;40m0" CRLF);
}

// Byte counts end in column 79 and file counts in column 60, so a text of n characters starts at
// 80 - n or 61 - n: "1,234,567" has 9 and starts at 71, "89" has 2 and starts at 59.
TEST(AreaRow, PlainArea) {
  const std::string name = Padded("Utilities", 40);
  const std::string row = AreaRow(12, 5, Area(false), CachedArea("Utilities", "1,234,567", "89"), false, 0);
  EXPECT_EQ(row, ESC "[1m" ESC "[5;2H" ESC "[31;40m12" ESC "[5;5H" ESC "[36;40m" + name +
                     CRLF ESC "[1m" ESC "[5;71H" ESC "[32;40m1,234,567" CRLF
                     ESC "[1m" ESC "[5;59H" ESC "[33;40m89" CRLF);
  EXPECT_EQ(row.size(), 129u);
}

// Greying does not replace the normal name. The whole row is written first, then the name again
// over itself at column 5 in colour 30, which stands out from the black background only because
// bold is still on.
TEST(AreaRow, GreyedCdRomArea) {
  const std::string name = Padded("Shareware CD", 40);
  EXPECT_EQ(AreaRow(13, 6, Area(true), CachedArea("Shareware CD", "650,123,456", "4,321"), true, 0),
            ESC "[1m" ESC "[6;2H" ESC "[31;40m13" ESC "[6;5H" ESC "[36;40m" + name +
                CRLF ESC "[1m" ESC "[6;45H" ESC "[30;44mCD" ESC "[1m" ESC "[6;69H" ESC "[32;40m650,123,456" CRLF
                ESC "[1m" ESC "[6;56H" ESC "[33;40m4,321" CRLF ESC "[6;5H" ESC "[30;40m" + name + CRLF);
}

// The same rows on every kind of screen row: one digit, two, the last of
// two, and rows past 99 (which no list uses, but a row may be asked for).
TEST(Rows, EveryScreenRowGivesTheSameBytesAroundIt) {
  const std::string name = Padded("Utilities", 40), network = Padded("ExampleNet", 15);
  // The row number goes into every cursor placement, so its digit count changes the length of each
  // one. The same `at` prefix is used for all pieces, which shows that nothing else in the row
  // depends on it.
  for (long long r : {0ll, 1ll, 9ll, 10ll, 21ll, 99ll, 100ll, 1234ll}) {
    SCOPED_TRACE(r);
    const std::string at = ESC "[" + std::to_string(r) + ";";
    EXPECT_EQ(AreaRow(12, r, Area(true), CachedArea("Utilities", "1,234,567", "89"), true, 3),
              ESC "[1m" + at + "2H" ESC "[31;40m12" + at + "5H" ESC "[36;40m" + name + CRLF ESC "[1m" + at +
                  "45H" ESC "[33;44mCD" ESC "[1m" + at + "71H" ESC "[32;40m1,234,567" CRLF ESC "[1m" + at +
                  "59H" ESC "[33;40m89" CRLF + at + "5H" ESC "[30;40m" + name + CRLF);
    EXPECT_EQ(ConferenceRow(7, r, Conference(true, true, -56), {name, network}),
              ESC "[1m" + at + "3H" ESC "[31;40m7" ESC "[0m" ESC "[1m" + at + "5H" ESC "[32;40m" + name +
                  CRLF ESC "[0m" + at + "44H" ESC "[36;40m" ESC "[1m" ESC "[36;40m" + network + CRLF + at +
                  "63H" ESC "[34;40m" CHECK_MARK CRLF + at + "76H" ESC "[33;40m-56" CRLF);
    // Six digits from column 1 run into the name's column 5. The name is written later and at its
    // fixed place, so it covers the last two digits.
    EXPECT_EQ(ConferenceRow(123456, r, Conference(false, false, 0), {name, network}),
              ESC "[1m" + at + "1H" ESC "[31;40m123456" ESC "[0m" ESC "[1m" + at + "5H" ESC "[32;40m" + name +
                  CRLF ESC "[0m" + at + "44H" ESC "[36;40m" ESC "[0m" ESC "[36;40mLOCAL" ESC "[1m" CRLF + at +
                  "77H" ESC "[33;40m0" CRLF);
  }
}

// The last argument is added to 30 as the foreground of the CD mark: 6 gives 36 here, 3 gives 33
// and 0 gives 30 in the tests above. The background stays 44.
TEST(AreaRow, TheCdMarkTakesTheProgramsColour) {
  const std::string row = AreaRow(1, 3, Area(true), CachedArea("CD", "0", "0"), false, 6);
  EXPECT_NE(row.find(ESC "[1m" ESC "[3;45H" ESC "[36;44mCD"), std::string::npos);
}

struct NumberCase {
  uint64_t n;
  std::string start;  // ESC[1m, the cursor placement, the colour and the digits
};

// GoogleTest finds this by its name and signature and prints the number for a failing case,
// instead of the struct's contents with their raw escapes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.n; }

class NumberColumnTest : public testing::TestWithParam<NumberCase> {};

// One expected prefix serves both lists because their rows begin alike. The ESC at its end belongs
// to the next sequence and proves that no further digit or blank follows the number.
TEST_P(NumberColumnTest, ANumberEndsInColumn3WhereItFits) {
  const NumberCase& c = GetParam();
  const std::string conference = ConferenceRow(c.n, 4, Conference(false, false, 0), {Padded("", 40), Padded("", 15)});
  const std::string area = AreaRow(c.n, 4, Area(false), CachedArea("", "0", "0"), false, 0);
  EXPECT_EQ(conference.substr(0, c.start.size()), c.start);
  EXPECT_EQ(area.substr(0, c.start.size()), c.start);
}

// The start column is 4 minus the digit count: 7 starts at 3, 12 at 2 and 123 at 1.
INSTANTIATE_TEST_SUITE_P(
    Digits, NumberColumnTest,
    testing::Values(NumberCase{7, ESC "[1m" ESC "[4;3H" ESC "[31;40m7" ESC},
                    NumberCase{12, ESC "[1m" ESC "[4;2H" ESC "[31;40m12" ESC},
                    NumberCase{123, ESC "[1m" ESC "[4;1H" ESC "[31;40m123" ESC},
                    // Four digits keep the column parameter 0 that the board's terminals take.
                    NumberCase{1234, ESC "[1m" ESC "[4;0H" ESC "[31;40m1234" ESC},
                    // Five digits and more start in column 1, never at a negative column.
                    NumberCase{12345, ESC "[1m" ESC "[4;1H" ESC "[31;40m12345" ESC},
                    NumberCase{1234567, ESC "[1m" ESC "[4;1H" ESC "[31;40m1234567" ESC}));

struct HighMessageCase {
  int32_t high_message;
  std::string end;  // the row's last piece
};

void PrintTo(const HighMessageCase& c, std::ostream* os) { *os << c.high_message; }

class HighMessageTest : public testing::TestWithParam<HighMessageCase> {};

TEST_P(HighMessageTest, IsRightAlignedUnderItsHeading) {
  const HighMessageCase& c = GetParam();
  const std::string row =
      ConferenceRow(1, 3, Conference(false, false, c.high_message), {Padded("", 40), Padded("", 15)});
  // Stops the test before the subtraction below, which is unsigned and would wrap round if the row
  // were shorter than the expected end.
  ASSERT_GE(row.size(), c.end.size());
  EXPECT_EQ(row.substr(row.size() - c.end.size()), c.end);
}

// The column is 78 minus the number of digits, and a minus sign is not counted: 2147483647 and
// -2147483648 both have ten digits and both start at 68.
INSTANTIATE_TEST_SUITE_P(
    Numbers, HighMessageTest,
    testing::Values(HighMessageCase{0, ESC "[3;77H" ESC "[33;40m0" CRLF},
                    HighMessageCase{1234, ESC "[3;74H" ESC "[33;40m1234" CRLF},
                    // Seven digits fill columns 71 to 77, without grouping commas.
                    HighMessageCase{1234567, ESC "[3;71H" ESC "[33;40m1234567" CRLF},
                    HighMessageCase{std::numeric_limits<int32_t>::max(), ESC "[3;68H" ESC "[33;40m2147483647" CRLF},
                    // The "-" takes the sign position, so a negative number ends in column 78.
                    HighMessageCase{-5, ESC "[3;77H" ESC "[33;40m-5" CRLF},
                    HighMessageCase{std::numeric_limits<int32_t>::min(),
                                    ESC "[3;68H" ESC "[33;40m-2147483648" CRLF}));

// The conference is networked so that the network text is written at all. The NULs are kept at
// full width, 40 and 15 bytes, and are not turned into blanks or cut off.
TEST(MissingCacheRecord, ConferenceRowShowsNulNameAndNetwork) {
  const ConferenceCacheRecord zero{Repeat(40, '\0'), Repeat(15, '\0')};
  EXPECT_EQ(ConferenceRow(2, 4, Conference(true, false, 9), zero),
            ESC "[1m" ESC "[4;3H" ESC "[31;40m2" ESC "[0m" ESC "[1m" ESC "[4;5H" ESC "[32;40m" + Repeat(40, '\0') +
                CRLF ESC "[0m" ESC "[4;44H" ESC "[36;40m" ESC "[1m" ESC "[36;40m" + Repeat(15, '\0') +
                CRLF ESC "[4;77H" ESC "[33;40m9" CRLF);
}

// NULs are not blanks, so trimming leaves both 25-byte texts whole. The usual sums then give the
// columns: 80 - 25 = 55 for bytes and 61 - 25 = 36 for files.
TEST(MissingCacheRecord, AreaRowWritesTheNulTextsWholeFromColumns55And36) {
  AreaCacheRecord zero;
  zero.name = Repeat(40, '\0');
  zero.byte_count_text = Repeat(25, '\0');
  zero.file_count_text = Repeat(25, '\0');
  EXPECT_EQ(AreaRow(2, 4, Area(false), zero, false, 0),
            ESC "[1m" ESC "[4;3H" ESC "[31;40m2" ESC "[4;5H" ESC "[36;40m" + Repeat(40, '\0') +
                CRLF ESC "[1m" ESC "[4;55H" ESC "[32;40m" + Repeat(25, '\0') +
                CRLF ESC "[1m" ESC "[4;36H" ESC "[33;40m" + Repeat(25, '\0') + CRLF);
}

// Every place of the first and last byte that is not a blank, in texts of
// the cache's count width and either side of it, with blanks, NULs, tabs
// and high bytes between them: the trimmed text is what a byte-by-byte
// trim gives, and it is a view into the text itself.
TEST(TrimBlanks, AgreesWithAByteByByteTrimAtEveryPlace) {
  for (size_t width : {24u, 25u, 26u}) {
    for (size_t first = 0; first < width; ++first) {
      for (size_t last = first; last < width; ++last) {
        std::string text(width, ' ');
        // Fills the inside with a repeating pattern of six characters, a blank and a NUL among
        // them, so a trim that stops at a NUL or removes inner blanks is caught. The two ends are
        // then set to digits; where first equals last, the 9 wins.
        for (size_t i = first; i <= last; ++i) text[i] = "1 \0\t\xff,"[i % 6];
        text[first] = '7';
        text[last] = '9';
        const std::string_view trimmed = TrimBlanks(text);
        ASSERT_EQ(trimmed, std::string_view(text).substr(first, last + 1 - first))
            << width << " " << first << " " << last;
        // Equal contents could also come from a copy. Comparing the pointers shows that the result
        // refers to the caller's text, which must therefore outlive it.
        ASSERT_EQ(trimmed.data(), text.data() + first);
      }
    }
  }
}

// A tab at either end stays, and a text of nothing but blanks gives an empty result, as does an
// empty text.
TEST(TrimBlanks, RemovesOnlyBlanksAtBothEnds) {
  EXPECT_EQ(TrimBlanks("   1,234  "), "1,234");
  EXPECT_EQ(TrimBlanks("\t1 2\t"), "\t1 2\t");
  EXPECT_EQ(TrimBlanks(Repeat(25, ' ')), "");
  EXPECT_EQ(TrimBlanks(""), "");
}

}  // namespace
}  // namespace kav::screen
