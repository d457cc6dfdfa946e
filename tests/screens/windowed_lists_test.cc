// Whole lists over record files larger than a read window, with caches
// that end early (the last area slot cut to its 98 record bytes): every row
// must show its own record and cache record wherever the records fall
// against the window's blocks, rows past a cache's end its zero bytes. And
// a list that fails partway keeps the rows gathered before the failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/area_caches.h"
#include "common/number_text.h"
#include "common/record_layout.h"
#include "host/failure.h"
#include "host/record_window.h"
#include "screens/list_rows.h"
#include "screens/list_writers.h"
#include "screens/row_blocks.h"
#include "screens/vocabulary.h"
#include "support/string_sink.h"
#include "support/temp_dir.h"
#include "tools/mkboard/host_records.h"

namespace kav::screen {
namespace {

// Record n of each file differs from its neighbours in every field a row shows.
ConferenceRecord Conference(uint64_t n) {
  ConferenceRecord r;
  r.is_networked = n % 3 == 0;
  r.aliases_allowed = n % 2 == 0;
  r.high_message = static_cast<int32_t>(n * 37);
  return r;
}

ConferenceCacheRecord ConferenceNames(uint64_t n) {
  return {FormatCountField(static_cast<int64_t>(n)).substr(0, 15) + std::string(25, 'c'),
          "N" + std::to_string(n) + std::string(14 - std::to_string(n).size(), ' ')};
}

FileAreaRecord Area(uint64_t n) {
  FileAreaRecord r;
  r.is_cd_rom = n % 4 == 1;
  return r;
}

AreaCacheRecord CachedArea(uint64_t n) {
  const auto bytes = static_cast<int32_t>(n * 1001), files = static_cast<int32_t>(n);
  return {bytes, files, "Area " + std::to_string(n) + std::string(35 - std::to_string(n).size(), '.'),
          FormatCountField(bytes), FormatCountField(files)};
}

std::string ConferenceFileBytes(uint64_t count) {
  std::string bytes;
  for (uint64_t n = 1; n <= count; ++n) {
    const ConferenceRecord r = Conference(n);
    bytes += mkboard::EncodeConferenceRecord({.network = r.is_networked ? "NET" : "",
                                              .is_networked = r.is_networked,
                                              .aliases_allowed = r.aliases_allowed,
                                              .high_message = r.high_message});
  }
  return bytes;
}

std::string AreaFileBytes(uint64_t count) {
  std::string bytes;
  for (uint64_t n = 1; n <= count; ++n) bytes += mkboard::EncodeAreaRecord({.is_cd_rom = Area(n).is_cd_rom});
  return bytes;
}

class WindowedListsTest : public testing::Test {
 protected:
  test::StringSink console_sink_, screen_;
  Console console_{console_sink_, ConsoleMode::kPlain};
  test::TempDir dir_;
};

// 3,000 conferences (5.9 windows of MCONF.DAT), 2,500 cache records (just
// over one window of messconf.krd, a record straddling the window's end),
// then conferences with no cache record.
TEST_F(WindowedListsTest, MessageListShowsEveryConferencesOwnRecords) {
  constexpr uint64_t kCount = 3000, kCached = 2500;
  static_assert(kCached * layout::conference_cache::kRecordLength > RecordWindow::kWindowSize);
  test::WriteFile(dir_ / "MCONF.DAT", ConferenceFileBytes(kCount));
  std::string cache(kCached * layout::conference_cache::kRecordLength, '\0');
  for (uint64_t n = 1; n <= kCached; ++n)
    EncodeConferenceCache(ConferenceNames(n),
                          reinterpret_cast<unsigned char*>(&cache[(n - 1) * layout::conference_cache::kRecordLength]));
  test::WriteFile(dir_ / "messconf.krd", cache);

  const ConferenceFile file(dir_ / "MCONF.DAT");
  const std::string title = TitleLine("Messages");
  WriteMessageList(screen_, console_, title, {file, kCount, dir_ / "messconf.krd"},
                   {[](uint64_t n, const ConferenceListFields&) { return n % 5 != 0; }, "M # "});

  std::string expected = TopOfFileSequence() + title + MessageHeadingLine() + kCrLf;
  int slot = 0;
  for (uint64_t n = 1; n <= kCount; ++n) {
    if (n % 5 == 0) continue;
    const ConferenceCacheRecord names =
        n <= kCached ? ConferenceNames(n) : ConferenceCacheRecord{std::string(40, '\0'), std::string(15, '\0')};
    expected += ConferenceRow(n, 3 + slot, Conference(n), names);
    if (++slot == kRowsPerPage && n < kCount) expected += kCrLf + PageBreakSequence(), slot = 0;
  }
  expected += MessageCreditLine() + EndOfListLine() + kCrLf;
  EXPECT_EQ(screen_.bytes(), expected);
}

// 300 areas (2.9 windows of FAREA.DAT); filearea.krd holds 130 records, the
// last one cut to its 98 record bytes. The totals count the cached areas.
TEST_F(WindowedListsTest, FileAreaListShowsEveryAreasOwnRecordsAndTotals) {
  constexpr uint64_t kCount = 300, kCached = 130;
  namespace slot = layout::area_cache;
  test::WriteFile(dir_ / "FAREA.DAT", AreaFileBytes(kCount));
  std::string cache(kCached * slot::kSlotLength, '\0');
  for (uint64_t n = 1; n <= kCached; ++n)
    EncodeAreaCache(CachedArea(n), reinterpret_cast<unsigned char*>(&cache[(n - 1) * slot::kSlotLength]));
  cache.resize(cache.size() - (slot::kSlotLength - slot::kRecordLength));
  test::WriteFile(dir_ / "filearea.krd", cache);

  const FileAreaFile file(dir_ / "FAREA.DAT");
  WriteFileAreaList(screen_, console_, {file, kCount, dir_ / "filearea.krd", "Files"},
                    {[](uint64_t n, const FileAreaListFields&) {
                       return n % 7 == 0 ? AreaView::kGreyed : AreaView::kListed;
                     },
                     0, "F # "});

  std::string expected = TopOfFileSequence() + TitleLine("Files") + FileHeadingLine() + kCrLf;
  const AreaCacheRecord zero{0, 0, std::string(40, '\0'), std::string(25, '\0'), std::string(25, '\0')};
  int64_t byte_total = 0, file_total = 0;
  long long row = 3;
  for (uint64_t n = 1; n <= kCount; ++n) {
    const AreaCacheRecord counts = n <= kCached ? CachedArea(n) : zero;
    byte_total += counts.byte_count, file_total += counts.file_count;
    expected += AreaRow(n, row, Area(n), counts, n % 7 == 0, 0);
    if (n < kCount && ++row > 21) expected += PageBreakSequence(), row = 3;
  }
  expected += FileListFooter(row + 1, byte_total, file_total);
  EXPECT_EQ(screen_.bytes(), expected);
  EXPECT_EQ(file_total, static_cast<int64_t>(kCached * (kCached + 1) / 2));
}

// A failure partway through a list (here thrown by the program's rule at
// conference 6,000, past two whole blocks of rows) leaves in the output
// every row written before it, and the failure itself goes on to the caller.
TEST_F(WindowedListsTest, AFailurePartwayKeepsEveryRowWrittenBeforeIt) {
  constexpr uint64_t kCount = 8000, kFailing = 6000;
  test::WriteFile(dir_ / "MCONF.DAT", ConferenceFileBytes(kCount));
  const ConferenceFile file(dir_ / "MCONF.DAT");
  const std::string title = TitleLine("Messages");
  const auto listed = [](uint64_t n, const ConferenceListFields&) {
    if (n == kFailing) throw Failure("cannot read", "MCONF.DAT", "Input/output error");
    return true;
  };
  EXPECT_THROW(WriteMessageList(screen_, console_, title, {file, kCount, dir_ / "messconf.krd"}, {listed, "M # "}),
               Failure);

  std::string expected = TopOfFileSequence() + title + MessageHeadingLine() + kCrLf;
  const ConferenceCacheRecord no_names{std::string(40, '\0'), std::string(15, '\0')};
  for (uint64_t n = 1, slot = 0; n < kFailing; ++n) {
    expected += ConferenceRow(n, 3 + static_cast<long long>(slot), Conference(n), no_names);
    if (++slot == kRowsPerPage) expected += kCrLf + PageBreakSequence(), slot = 0;
  }
  ASSERT_GT(expected.size(), 2 * RowBlocks::kBlockSize);
  EXPECT_EQ(screen_.bytes(), expected);
}

}  // namespace
}  // namespace kav::screen
