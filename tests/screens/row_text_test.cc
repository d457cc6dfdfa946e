// The pieces rows are appended from: numbers and cursor placements written
// into the buffer at their extremes, the compile-time escape pieces against
// the vocabulary's own sequences, and rows appended one after another into
// one buffer as a list writes them.
#include "screens/row_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "screens/escape_pieces.h"
#include "screens/list_rows.h"
#include "screens/vocabulary.h"
#include "support/screen_bytes.h"

namespace kav::screen {
namespace {

TEST(AppendNumber, WritesTheDecimalDigitsAfterWhatIsThere) {
  std::string out = "x";
  AppendNumber(out, 0);
  AppendNumber(out, std::numeric_limits<int64_t>::min());
  AppendNumber(out, std::numeric_limits<uint64_t>::max());
  AppendNumber(out, int32_t{-5});
  EXPECT_EQ(out, "x0-922337203685477580818446744073709551615-5");
}

TEST(AppendCursorTo, PlacesAnyRowAndColumnWithoutLeadingZeros) {
  std::string out;
  AppendCursorTo(out, 3, 0);
  AppendCursorTo(out, 21, 80);
  AppendCursorTo(out, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max());
  EXPECT_EQ(out, ESC "[3;0H" ESC "[21;80H" ESC "[-9223372036854775808;9223372036854775807H");
}

struct DigitCase {
  uint64_t n;
  int digits;
};

TEST(DigitCount, CountsTheDigitsAtEveryPowerOfTen) {
  for (const DigitCase c : {DigitCase{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {9999, 4}, {10000, 5},
                            {std::numeric_limits<uint64_t>::max(), 20}})
    EXPECT_EQ(DigitCount(c.n), c.digits) << c.n;
}

TEST(EscapePieces, AreTheVocabularysSequences) {
  EXPECT_EQ(std::string(kResetPiece), Escape("0m"));
  EXPECT_EQ(std::string(kBoldPiece), Escape("1m"));
  EXPECT_EQ(std::string(kBlinkPiece), Escape("5m"));
  EXPECT_EQ(std::string(kUpThreePiece), Escape("3A"));
  EXPECT_EQ(std::string(kEraseLinePiece), Escape("K"));
  for (int f = 0; f < 8; ++f)
    for (int b = 0; b < 8; ++b) EXPECT_EQ(std::string(ColourPiece(f, b)), ColourPair(f, b)) << f << b;
  EXPECT_EQ(std::string(kColour<3, 0>), ESC "[33;40m");
}

// A list writer reuses one buffer for every row: what a row appends never
// depends on what the buffer held before, and a row keeps what is there.
TEST(RowsInOneBuffer, EachRowAppendsExactlyItsOwnBytes) {
  ConferenceRecord networked;
  networked.is_networked = true;
  networked.aliases_allowed = true;
  networked.high_message = -7;
  const ConferenceCacheRecord names{test::Padded("Chat", 40), test::Padded("Net", 15)};
  FileAreaRecord cd_rom;
  cd_rom.is_cd_rom = true;
  AreaCacheRecord counts;
  counts.name = test::Padded("Files", 40);
  counts.byte_count_text = std::string(22, ' ') + "1,0";
  counts.file_count_text = std::string(24, ' ') + "9";

  std::string buffer = "opening";
  AppendConferenceRow(buffer, 1, 3, networked, names);
  AppendAreaRow(buffer, 12, 4, cd_rom, counts, true, 6);
  AppendConferenceRow(buffer, 1, 3, networked, names);
  EXPECT_EQ(buffer, "opening" + ConferenceRow(1, 3, networked, names) + AreaRow(12, 4, cd_rom, counts, true, 6) +
                        ConferenceRow(1, 3, networked, names));
  EXPECT_EQ(AreaRow(12, 4, cd_rom, counts, true, 6),
            ESC "[1m" ESC "[4;2H" ESC "[31;40m12" ESC "[4;5H" ESC "[36;40m" + counts.name +
                CRLF ESC "[1m" ESC "[4;45H" ESC "[36;44mCD" ESC "[1m" ESC "[4;77H" ESC "[32;40m1,0" CRLF
                ESC "[1m" ESC "[4;60H" ESC "[33;40m9" CRLF ESC "[4;5H" ESC "[30;40m" + counts.name + CRLF);
}

}  // namespace
}  // namespace kav::screen
