// The two list writers over small boards in a temporary directory: the
// opening, 19 rows to a page, the page breaks, the footers and totals, the
// progress lines, and a missing cache.
#include "screens/list_writers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "common/area_caches.h"
#include "common/record_layout.h"
#include "host/failure.h"
#include "screens/list_rows.h"
#include "support/expect_failure.h"
#include "support/screen_bytes.h"
#include "support/string_sink.h"
#include "support/temp_dir.h"
#include "tools/mkboard/host_records.h"

namespace kav::screen {
namespace {

using test::At;
using test::Padded;
using test::Repeat;
using test::StringSink;

// One conference of a fixture board: its record, its cache record, and
// whether the program's rule lists it.
struct Conf {
  bool listed = true;
  bool networked = false;
  bool aliases = false;
  int32_t high = 0;
  std::string name = "Conference";
  std::string network = "Net";
};

// Each count is held twice, as a number and as text. Rows show the text while totals normally add
// the number, so a test that sets one should set the other to match, unless the difference is what
// it checks.
struct FileArea {
  AreaView view = AreaView::kListed;
  bool cd_rom = false;
  int32_t bytes = 0;
  int32_t files = 0;
  std::string byte_text = "0";
  std::string file_text = "0";
  std::string name = "Area";
};

// The records hold only the fields a row reads; the names come from the cache.
std::string ConferenceBytes(const Conf& c) {
  return mkboard::EncodeConferenceRecord({.is_networked = c.networked, .aliases_allowed = c.aliases, .high_message = c.high});
}

std::string AreaBytes(const FileArea& a) { return mkboard::EncodeAreaRecord({.is_cd_rom = a.cd_rom}); }

// The name and network go in at their natural length, while Rows() expects them padded to 40 and
// 15. The comparison thus also covers the padding between encoding and display.
std::string CacheBytes(const Conf& c) {
  std::string record(layout::conference_cache::kRecordLength, '\0');
  EncodeConferenceCache({c.name, c.network}, reinterpret_cast<unsigned char*>(record.data()));
  return record;
}

// Right-aligns the count texts in 25 characters. A longer text would make the unsigned subtraction
// wrap round, so 25 is the limit; the longest one used here, "9,999,999,999,999,999,999", fills it
// exactly.
AreaCacheRecord CacheRecord(const FileArea& a) {
  return {a.bytes, a.files, Padded(a.name, 40), Repeat(25 - a.byte_text.size(), ' ') + a.byte_text,
          Repeat(25 - a.file_text.size(), ' ') + a.file_text};
}

std::string CacheBytes(const FileArea& a) {
  std::string slot(layout::area_cache::kSlotLength, '\0');
  EncodeAreaCache(CacheRecord(a), reinterpret_cast<unsigned char*>(slot.data()));
  return slot;
}

// Writes the records and (unless told not to) their cache, runs a writer
// over them, and keeps the screen and the console output.
class ListWriterTest : public testing::Test {
 protected:
  // Returns everything in screen_ since the last Clear(), so a second call in one test would
  // otherwise see the first list too. With with_cache false no cache file is written; the test's
  // own fresh directory then has none.
  std::string WriteMessages(const std::vector<Conf>& conferences, bool with_cache = true) {
    std::string records, cache;
    // Records and cache entries are added in step, so entry n of one belongs to entry n of the
    // other.
    for (const Conf& c : conferences) records += ConferenceBytes(c), cache += CacheBytes(c);
    test::WriteFile(dir_ / "MCONF.DAT", records);
    if (with_cache) test::WriteFile(dir_ / "messconf.krd", cache);
    ConferenceFile file(dir_ / "MCONF.DAT");
    // The writer numbers conferences from 1, hence n - 1. at() throws if the writer asks about a
    // record beyond the board's end.
    MessageListRules rules{[&](uint64_t n, const ConferenceListFields&) { return conferences.at(n - 1).listed; },
                           "KAVREN processing MESSAGE Conference # "};
    WriteMessageList(screen_, console_, TitleLine("Messages"),
                     {file, conferences.size(), dir_ / "messconf.krd"}, rules);
    return screen_.bytes();
  }

  std::string WriteAreas(const std::vector<FileArea>& areas, bool with_cache = true,
                         const std::string& title = "File Areas") {
    std::string records, cache;
    for (const FileArea& a : areas) records += AreaBytes(a), cache += CacheBytes(a);
    test::WriteFile(dir_ / "FAREA.DAT", records);
    if (with_cache) test::WriteFile(dir_ / "filearea.krd", cache);
    FileAreaFile file(dir_ / "FAREA.DAT");
    // The 0 has its counterpart in the last argument that AreaRowOf() and AreaRows() give to
    // AreaRow. Change them together, or the expected CD marks no longer match.
    FileAreaListRules rules{[&](uint64_t n, const FileAreaListFields&) { return areas.at(n - 1).view; }, 0,
                            "KAVREN processing FILE Area # "};
    WriteFileAreaList(screen_, console_, {file, areas.size(), dir_ / "filearea.krd", title}, rules);
    return screen_.bytes();
  }

  // The rows of `conferences` (numbered from `first`) that a test expects
  // on consecutive screen rows from `row`.
  static std::string Rows(const std::vector<Conf>& conferences, uint64_t first, long long row) {
    // Builds the expected rows with ConferenceRow itself, so these tests check numbering, placing
    // and paging. The exact bytes of a row are pinned down in list_rows_test.cc.
    std::string bytes;
    for (const Conf& c : conferences) {
      ConferenceRecord r;
      r.is_networked = c.networked;
      r.aliases_allowed = c.aliases;
      r.high_message = c.high;
      bytes += ConferenceRow(first++, row++, r, {Padded(c.name, 40), Padded(c.network, 15)});
    }
    return bytes;
  }

  // For tests that need one area with a number and row of its own choosing. Just kGreyed asks for
  // greying; a left-out area should not be passed, as it would still give a row.
  static std::string AreaRowOf(const FileArea& a, uint64_t n, long long row) {
    FileAreaRecord r;
    r.is_cd_rom = a.cd_rom;
    return AreaRow(n, row, r, CacheRecord(a), a.view == AreaView::kGreyed, 0);
  }

  const std::string kMessageOpening = test::kTopOfFile + test::Title("Messages") + test::kMessageHeading + CRLF;
  const std::string kFileOpening = test::kTopOfFile + test::Title("File Areas") + test::kFileHeading + CRLF;

  test::TempDir dir_;
  // console_text_ has to be declared before console_, which is built from it, because members are
  // initialised in the order of their declaration.
  StringSink screen_, console_text_;
  Console console_{console_text_, ConsoleMode::kPlain};
};

std::vector<Conf> Listed(int count) {
  std::vector<Conf> conferences(static_cast<size_t>(count));
  // Numbered names make each row distinct, so a row taken from the wrong record cannot pass
  // unnoticed.
  for (int i = 0; i < count; ++i) conferences[static_cast<size_t>(i)].name = "Conference " + std::to_string(i + 1);
  return conferences;
}

TEST_F(ListWriterTest, EveryListFileOpensTheSameWay) {
  const std::string start = ESC "[0m@CLS@@MOREOFF@" ESC "[0m" ESC "[34;40m\xb0";
  EXPECT_EQ(WriteMessages({}).substr(0, start.size()), start);
  // Without this the second list would be appended to the first, and the check would look at the
  // message list's opening again.
  screen_.Clear();
  EXPECT_EQ(WriteAreas({}).substr(0, start.size()), start);
}

TEST_F(ListWriterTest, MessageListWithNothingListed) {
  std::vector<Conf> all_out(3);
  for (Conf& c : all_out) c.listed = false;
  EXPECT_EQ(WriteMessages(all_out), kMessageOpening + test::kMessageFooter);
}

// The number shown is the record's place in the file, and the screen row counts listed conferences
// alone: conference 3 keeps its number but moves up to row 4.
TEST_F(ListWriterTest, MessageListLeavesOutWhatTheRuleLeavesOut) {
  std::vector<Conf> conferences = Listed(3);
  conferences[1].listed = false;
  EXPECT_EQ(WriteMessages(conferences),
            kMessageOpening + Rows({conferences[0]}, 1, 3) + Rows({conferences[2]}, 3, 4) + test::kMessageFooter);
}

// Rows 3 to 21 hold the 19 conferences. No record follows the nineteenth, so the footer goes on
// the same page.
TEST_F(ListWriterTest, NineteenRowsEndingTheListNeedNoPageBreak) {
  const std::vector<Conf> conferences = Listed(19);
  EXPECT_EQ(WriteMessages(conferences), kMessageOpening + Rows(conferences, 1, 3) + test::kMessageFooter);
}

// Before the break the message list writes a line end. The new page starts again at row 3, while
// the conference number runs on to 20.
TEST_F(ListWriterTest, TheTwentiethRowGoesToANewPage) {
  const std::vector<Conf> conferences = Listed(20);
  const std::vector<Conf> first_page(conferences.begin(), conferences.begin() + 19);
  EXPECT_EQ(WriteMessages(conferences), kMessageOpening + Rows(first_page, 1, 3) + CRLF + test::kPageBreak +
                                            Rows({conferences[19]}, 20, 3) + test::kMessageFooter);
}

// The break depends on whether records remain after the nineteenth row, not on whether the rule
// will list them. Conferences 20 and 21 are both left out here and still cause it.
TEST_F(ListWriterTest, APageBreakComesEvenWhenNothingListedFollows) {
  std::vector<Conf> conferences = Listed(21);
  conferences[19].listed = conferences[20].listed = false;
  const std::vector<Conf> first_page(conferences.begin(), conferences.begin() + 19);
  // The credit line then stands at row 3 of the cleared page.
  EXPECT_EQ(WriteMessages(conferences),
            kMessageOpening + Rows(first_page, 1, 3) + CRLF + test::kPageBreak + test::kMessageFooter);
}

// The second page fills up with the last record, so there is one break and not two.
TEST_F(ListWriterTest, TwoFullPages) {
  const std::vector<Conf> conferences = Listed(38);
  const std::vector<Conf> first(conferences.begin(), conferences.begin() + 19);
  const std::vector<Conf> second(conferences.begin() + 19, conferences.end());
  EXPECT_EQ(WriteMessages(conferences), kMessageOpening + Rows(first, 1, 3) + CRLF + test::kPageBreak +
                                            Rows(second, 20, 3) + test::kMessageFooter);
}

// Progress is reported for each record read, before or regardless of the rule's answer: conference
// 2 is not listed and still has its line.
TEST_F(ListWriterTest, MessageProgressLineForEveryConference) {
  std::vector<Conf> conferences = Listed(3);
  conferences[1].listed = false;
  WriteMessages(conferences);
  EXPECT_EQ(console_text_.bytes(),
            "KAVREN processing MESSAGE Conference #  1  \n"
            "KAVREN processing MESSAGE Conference #  2  \n"
            "KAVREN processing MESSAGE Conference #  3  \n");
}

TEST_F(ListWriterTest, MissingConferenceCacheIsCreatedAndReadsAsNul) {
  std::vector<Conf> conferences(1);
  // A local conference would show LOCAL, and the NUL network text checked below would never be
  // written.
  conferences[0].networked = true;
  const std::string screen = WriteMessages(conferences, /*with_cache=*/false);
  EXPECT_TRUE(test::Exists(dir_ / "messconf.krd"));
  // The list run creates the cache file but puts nothing into it; the NUL texts on the screen come
  // from reading a record that is not there.
  EXPECT_EQ(test::ReadFile(dir_ / "messconf.krd"), "");
  EXPECT_NE(screen.find(ESC "[32;40m" + Repeat(40, '\0') + CRLF), std::string::npos);
  EXPECT_NE(screen.find(ESC "[1m" ESC "[36;40m" + Repeat(15, '\0') + CRLF), std::string::npos);
}

// With no row written the footer still stands on row 4, the same place as after a single area on
// row 3.
TEST_F(ListWriterTest, FileListWithNothingListedHasItsFooterOnRow4) {
  std::vector<FileArea> all_out(2);
  for (FileArea& a : all_out) a.view = AreaView::kLeftOut;
  all_out[0].bytes = 99, all_out[0].byte_text = "99";  // left out, so not counted
  EXPECT_EQ(WriteAreas(all_out), kFileOpening + test::FileFooter(4, "0", "0"));
}

TEST_F(ListWriterTest, FileListWithNoAreas) {
  EXPECT_EQ(WriteAreas({}), kFileOpening + test::FileFooter(4, "0", "0"));
}

// Area n holds n files, so the file total shows which areas were counted: areas 1 to n add up to
// n(n + 1) / 2. Bytes stay at 0.
std::vector<FileArea> Areas(int count) {
  std::vector<FileArea> areas(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    FileArea& a = areas[static_cast<size_t>(i)];
    a.name = "Area " + std::to_string(i + 1);
    a.files = i + 1;
    a.file_text = std::to_string(i + 1);
  }
  return areas;
}

// The rows of areas[from..to) on consecutive rows from `row`.
std::string AreaRows(const std::vector<FileArea>& areas, size_t from, size_t to, long long row) {
  std::string bytes;
  for (size_t i = from; i < to; ++i) {
    FileAreaRecord r;
    r.is_cd_rom = areas[i].cd_rom;
    bytes += AreaRow(i + 1, row++, r, CacheRecord(areas[i]), areas[i].view == AreaView::kGreyed, 0);
  }
  return bytes;
}

// The footer goes directly below the last row, 21 + 1 = 22, and the total is 19 * 20 / 2 = 190.
TEST_F(ListWriterTest, LastAreaOnRow21HasItsFooterOnRow22) {
  const std::vector<FileArea> areas = Areas(19);
  EXPECT_EQ(WriteAreas(areas), kFileOpening + AreaRows(areas, 0, 19, 3) + test::FileFooter(22, "0", "190"));
}

// Unlike the message list, no CRLF stands between the last row and the page break. The totals run
// over both pages: 190 + 20 = 210.
TEST_F(ListWriterTest, FileListBreaksThePageWithoutALineEnd) {
  const std::vector<FileArea> areas = Areas(20);
  EXPECT_EQ(WriteAreas(areas), kFileOpening + AreaRows(areas, 0, 19, 3) + test::kPageBreak +
                                   AreaRows(areas, 19, 20, 3) + test::FileFooter(4, "0", "210"));
}

// As in the message list, left-out records after a full page still cause the break. Their 20 and
// 21 files are not in the total, which stays at 190.
TEST_F(ListWriterTest, NineteenthRowFollowedOnlyByLeftOutAreas) {
  std::vector<FileArea> areas = Areas(21);
  areas[19].view = areas[20].view = AreaView::kLeftOut;
  EXPECT_EQ(WriteAreas(areas), kFileOpening + AreaRows(areas, 0, 19, 3) + test::kPageBreak +
                                   test::FileFooter(4, "0", "190"));
}

// Had area 7 been the last record, the footer would stand on row 10. The total is 1 + 2 + ... + 7
// = 28, without areas 8 and 9.
TEST_F(ListWriterTest, LeftOutAreasAfterTheLastListedLeaveOneEmptyRow) {
  std::vector<FileArea> areas = Areas(9);
  areas[7].view = areas[8].view = AreaView::kLeftOut;
  // Areas 1 to 7 on rows 3 to 9; the footer on row 11.
  EXPECT_EQ(WriteAreas(areas), kFileOpening + AreaRows(areas, 0, 7, 3) + test::FileFooter(11, "0", "28"));
}

TEST_F(ListWriterTest, GreyedAreasAreListedAndCounted) {
  std::vector<FileArea> areas = Areas(2);
  areas[0].view = AreaView::kGreyed;
  areas[1].cd_rom = true;
  EXPECT_EQ(WriteAreas(areas), kFileOpening + AreaRowOf(areas[0], 1, 3) + AreaRowOf(areas[1], 2, 4) +
                                   test::FileFooter(5, "0", "3"));
}

// Each count fits a signed 32-bit number, but the sums do not fit even an unsigned one: 3 *
// 2,000,000,000 is 6,000,000,000, above 4,294,967,295.
TEST_F(ListWriterTest, TotalsBeyond32BitsArePrintedInFull) {
  std::vector<FileArea> areas(3);
  for (FileArea& a : areas) {
    a.bytes = 2'000'000'000, a.byte_text = "2,000,000,000";
    a.files = 1'500'000'000, a.file_text = "1,500,000,000";
  }
  const std::string screen = WriteAreas(areas);
  EXPECT_EQ(screen.substr(screen.size() - test::FileFooter(6, "6,000,000,000", "4,500,000,000").size()),
            test::FileFooter(6, "6,000,000,000", "4,500,000,000"));
}

// The largest 32-bit value marks a count that did not fit, and the total then uses the text:
// 5,000,000,000 + 1 = 5,000,000,001. Adding the stored number would give 2,147,483,648.
TEST_F(ListWriterTest, ASaturatedCountTakesItsTrueValueFromTheText) {
  std::vector<FileArea> areas(2);
  areas[0].bytes = std::numeric_limits<int32_t>::max(), areas[0].byte_text = "5,000,000,000";
  areas[1].bytes = 1, areas[1].byte_text = "1";
  const std::string screen = WriteAreas(areas);
  EXPECT_NE(screen.find(ESC "[32;40m5,000,000,000" CRLF), std::string::npos);
  const std::string footer = test::FileFooter(5, "5,000,000,001", "0");
  EXPECT_EQ(screen.substr(screen.size() - footer.size()), footer);
}

// A damaged cache can claim more than 64 bits can sum: the totals stop at
// the largest 64-bit count instead of wrapping round.
TEST_F(ListWriterTest, TotalsStopAtTheLargest64BitCount) {
  std::vector<FileArea> areas(10);
  // One such text already exceeds the signed 64-bit maximum, and ten of them exceed the unsigned
  // one as well. Ten rows from row 3 end on row 12, which puts the footer on 13.
  for (FileArea& a : areas) a.bytes = std::numeric_limits<int32_t>::max(), a.byte_text = "9,999,999,999,999,999,999";
  const std::string screen = WriteAreas(areas);
  const std::string footer = test::FileFooter(13, "9,223,372,036,854,775,807", "0");
  EXPECT_EQ(screen.substr(screen.size() - footer.size()), footer);
}

// The area is still listed, with its NUL texts at full width, and adds nothing to either total.
TEST_F(ListWriterTest, MissingAreaCacheIsCreatedAndCountsNothing) {
  std::vector<FileArea> areas(1);
  const std::string screen = WriteAreas(areas, /*with_cache=*/false);
  EXPECT_TRUE(test::Exists(dir_ / "filearea.krd"));
  EXPECT_EQ(screen, kFileOpening + ESC "[1m" ESC "[3;3H" ESC "[31;40m1" ESC "[3;5H" ESC "[36;40m" +
                        Repeat(40, '\0') + CRLF ESC "[1m" ESC "[3;55H" ESC "[32;40m" + Repeat(25, '\0') +
                        CRLF ESC "[1m" ESC "[3;36H" ESC "[33;40m" + Repeat(25, '\0') + CRLF +
                        test::FileFooter(4, "0", "0"));
}

TEST_F(ListWriterTest, FileProgressLineForEveryArea) {
  std::vector<FileArea> areas = Areas(2);
  areas[0].view = AreaView::kLeftOut;
  WriteAreas(areas);
  EXPECT_EQ(console_text_.bytes(),
            "KAVREN processing FILE Area #  1  \n"
            "KAVREN processing FILE Area #  2  \n");
}

// The title is checked before any output, so a failure leaves the screen empty and not with half
// an opening.
TEST_F(ListWriterTest, FileListTitleTooLongWritesNothing) {
  EXPECT_FAILURE(WriteAreas(Areas(1), true, std::string(76, 'T')),
                 "cannot centre the list title: longer than 74 characters: \"" + std::string(76, 'T') + "\"");
  EXPECT_EQ(screen_.bytes(), "");
}

TEST(FileListFooter, HasItsExactBytes) {
  // The arguments are the row, the byte total and the file total. The totals end in columns 79 and
  // 60 like the counts in the rows above them, so a single 0 starts exactly there.
  EXPECT_EQ(FileListFooter(4, 0, 0),
            ESC "[1m" ESC "[4;1H" ESC "[30;40mKAV-REN 3.0 - TriBBS ANSI list maker     " ESC "[34;40m" +
                Repeat(37, '\xc4') + CRLF ESC "[1m" ESC "[4;40H" ESC "[34;40mTOTALS >" CRLF
                ESC "[1m" ESC "[4;79H" ESC "[32;40m0" CRLF ESC "[1m" ESC "[4;60H" ESC "[33;40m0" CRLF +
                test::kEndOfList + CRLF);
  // Longer totals move left to keep their ends in place: "1,234,567" starts at 80 - 9 = 71 and
  // "1,000" at 61 - 5 = 56.
  EXPECT_NE(FileListFooter(22, 1234567, 1000).find(ESC "[1m" ESC "[22;71H" ESC "[32;40m1,234,567" CRLF
                                                                  ESC "[1m" ESC "[22;56H" ESC "[33;40m1,000" CRLF),
            std::string::npos);
}

}  // namespace
}  // namespace kav::screen
