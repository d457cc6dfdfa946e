// The two area caches: the bytes each record takes, the two bytes of an area
// slot that are never written, file sizes after writing records, reading a
// missing cache or a record past its end, and the true count of a total.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "common/area_caches.h"
#include "common/number_text.h"
#include "host/record_file.h"
#include "support/in_directory.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

using namespace std::string_literals;

unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

AreaCacheRecord Area(int32_t bytes, int32_t files, const std::string& name) {
  return {bytes, files, name, FormatCountField(bytes), FormatCountField(files)};
}

TEST(ConferenceCacheRecord, FiftyFiveBytesNameThenNetwork) {
  std::string out(60, '\xAA');
  EncodeConferenceCache({"GENERAL", "FIDONET-ZONE-ONE-AND-MORE"}, Bytes(out));
  EXPECT_EQ(out.substr(0, 40), "GENERAL" + std::string(33, ' '));
  EXPECT_EQ(out.substr(40, 15), "FIDONET-ZONE-ON");  // cut to 15
  EXPECT_EQ(out.substr(55), std::string(5, '\xAA'));
  const ConferenceCacheRecord back = DecodeConferenceCache(Bytes(out));
  EXPECT_EQ(back.name, "GENERAL" + std::string(33, ' '));
  EXPECT_EQ(back.network, "FIDONET-ZONE-ON");

  EncodeConferenceCache({"", "NET"}, Bytes(out));
  EXPECT_EQ(out.substr(0, 55), std::string(40, ' ') + "NET" + std::string(12, ' '));
}

TEST(AreaCacheRecord, NinetyEightBytesAndTheSlotsLastTwoLeftAlone) {
  std::string out(100, '\xAA');
  EncodeAreaCache(Area(2500000, 1000, "UTILITIES"), Bytes(out));
  EXPECT_EQ(out.substr(0, 8), "\xA0\x25\x26\x00\xE8\x03\x00\x00"s);
  EXPECT_EQ(out.substr(8, 40), "UTILITIES" + std::string(31, ' '));
  EXPECT_EQ(out.substr(48, 25), std::string(16, ' ') + "2,500,000");
  EXPECT_EQ(out.substr(73, 25), std::string(20, ' ') + "1,000");
  EXPECT_EQ(out.substr(98), "\xAA\xAA");
  const AreaCacheRecord back = DecodeAreaCache(Bytes(out));
  EXPECT_EQ(back.byte_count, 2500000);
  EXPECT_EQ(back.file_count, 1000);
  EXPECT_EQ(back.name, "UTILITIES" + std::string(31, ' '));
  EXPECT_EQ(back.byte_count_text, std::string(16, ' ') + "2,500,000");
  EXPECT_EQ(back.file_count_text, std::string(20, ' ') + "1,000");
}

TEST(AreaCacheRecord, NegativeCountsRoundTrip) {
  std::string out(98, '\0');
  EncodeAreaCache(Area(-1, std::numeric_limits<int32_t>::min(), "X"), Bytes(out));
  const AreaCacheRecord back = DecodeAreaCache(Bytes(out));
  EXPECT_EQ(back.byte_count, -1);
  EXPECT_EQ(back.file_count, std::numeric_limits<int32_t>::min());
}

// Records written one by one at their offsets into missing caches: 3 x 55
// bytes, and two 100-byte slots plus a last record of 98.
TEST(AreaCaches, FileSizesAfterThreeRecords) {
  test::TempDir dir;
  {
    RecordFile conferences(dir / kConferenceCacheName, RecordFile::Mode::kReadWrite);
    RecordFile areas(dir / kAreaCacheName, RecordFile::Mode::kReadWrite);
    std::string c(layout::conference_cache::kRecordLength, '\0');
    std::string a(layout::area_cache::kRecordLength, '\0');
    for (uint64_t n = 1; n <= 3; ++n) {
      EncodeConferenceCache({"C" + std::to_string(n), "NET"}, Bytes(c));
      conferences.WriteAt((n - 1) * 55, Bytes(c), c.size());
      EncodeAreaCache(Area(100, 1, "A" + std::to_string(n)), Bytes(a));
      areas.WriteAt((n - 1) * 100, Bytes(a), a.size());
    }
  }
  EXPECT_EQ(test::ReadFile(dir / kConferenceCacheName).size(), 165u);
  const std::string area_bytes = test::ReadFile(dir / kAreaCacheName);
  ASSERT_EQ(area_bytes.size(), 298u);
  // Never written; a file lengthened past them holds zero bytes there.
  EXPECT_EQ(area_bytes.substr(98, 2), std::string(2, '\0'));
  EXPECT_EQ(area_bytes.substr(198, 2), std::string(2, '\0'));

  const ConferenceCache conferences(dir / kConferenceCacheName);
  const AreaCache areas(dir / kAreaCacheName);
  EXPECT_EQ(conferences.Read(3).name, "C3" + std::string(38, ' '));
  EXPECT_EQ(areas.Read(2).name, "A2" + std::string(38, ' '));
  EXPECT_EQ(areas.Read(3).name, "A3" + std::string(38, ' '));
}

// Over an existing cache full of 0xAA: bytes 98-99 of every slot and the
// records not rewritten stay exactly as they were, and the file keeps its
// length.
TEST(AreaCaches, RewritingLeavesTheSlotEndsAndOtherRecords) {
  test::TempDir dir;
  test::WriteFile(dir / kAreaCacheName, std::string(500, '\xAA'));
  {
    RecordFile areas(dir / kAreaCacheName, RecordFile::Mode::kReadWrite);
    std::string a(98, '\0');
    for (uint64_t n : {1, 2, 4}) {
      EncodeAreaCache(Area(static_cast<int32_t>(n), 1, "AREA"), Bytes(a));
      areas.WriteAt((n - 1) * 100, Bytes(a), a.size());
    }
  }
  const std::string bytes = test::ReadFile(dir / kAreaCacheName);
  ASSERT_EQ(bytes.size(), 500u);
  for (size_t slot : {0, 1, 3}) {
    EXPECT_EQ(bytes.substr(slot * 100 + 98, 2), "\xAA\xAA") << "slot " << slot + 1;
    EXPECT_NE(bytes.substr(slot * 100, 98), std::string(98, '\xAA')) << "slot " << slot + 1;
  }
  EXPECT_EQ(bytes.substr(200, 100), std::string(100, '\xAA'));  // record 3, never rewritten
  EXPECT_EQ(bytes.substr(400, 100), std::string(100, '\xAA'));  // record 5, beyond the present areas
  EXPECT_EQ(AreaCache(dir / kAreaCacheName).Read(4).byte_count, 4);
}

TEST(AreaCaches, MissingCacheIsCreatedEmptyAndReadsAsZeroBytes) {
  test::TempDir dir;
  const AreaCacheRecord area = AreaCache(dir / kAreaCacheName).Read(7);
  EXPECT_EQ(area.byte_count, 0);
  EXPECT_EQ(area.file_count, 0);
  EXPECT_EQ(area.name, std::string(40, '\0'));
  EXPECT_EQ(area.byte_count_text, std::string(25, '\0'));
  EXPECT_EQ(area.file_count_text, std::string(25, '\0'));
  const ConferenceCacheRecord conference = ConferenceCache(dir / kConferenceCacheName).Read(1);
  EXPECT_EQ(conference.name, std::string(40, '\0'));
  EXPECT_EQ(conference.network, std::string(15, '\0'));
  EXPECT_TRUE(test::Exists(dir / kAreaCacheName));
  EXPECT_TRUE(test::Exists(dir / kConferenceCacheName));
  EXPECT_EQ(test::ReadFile(dir / kAreaCacheName), "");
}

// A record that the end of the cache cuts: its bytes, then zeros.
TEST(AreaCaches, RecordCutByTheEndOfTheCache) {
  test::TempDir dir;
  std::string record(98, '\0');
  EncodeAreaCache(Area(5, 6, "PARTLY"), Bytes(record));
  test::WriteFile(dir / kAreaCacheName, std::string(100, ' ') + record.substr(0, 20));
  const AreaCacheRecord area = AreaCache(dir / kAreaCacheName).Read(2);
  EXPECT_EQ(area.byte_count, 5);
  EXPECT_EQ(area.file_count, 6);
  EXPECT_EQ(area.name, "PARTLY" + std::string(6, ' ') + std::string(28, '\0'));
}

TEST(TrueCount, TheFieldUnlessSaturated) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int32_t field;
    std::string text;
    int64_t count;
  };
  const Case cases[] = {
      {5, FormatCountField(999), 5},  // the field wins while it is not saturated
      {0, std::string(25, '\0'), 0},
      {-7, "anything", -7},
      {kMax, FormatCountField(kMax), kMax},
      {kMax, FormatCountField(int64_t{kMax} + 1), int64_t{kMax} + 1},
      {kMax, FormatCountField(12345678901234), 12345678901234},
      {kMax, FormatCountField(std::numeric_limits<int64_t>::max()), std::numeric_limits<int64_t>::max()},
      {kMax, std::string(25, '\0'), kMax},     // a text without digits
      {kMax, FormatCountField(1000), kMax},    // a text below the field
  };
  for (const Case& c : cases) EXPECT_EQ(TrueCount(c.field, c.text), c.count) << c.text;
  // More digits than 64 bits hold give the largest count, not a wrap.
  EXPECT_EQ(TrueCount(kMax, std::string(40, '9')), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(TrueCount(kMax, "9,223,372,036,854,775,808"), std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace kav
