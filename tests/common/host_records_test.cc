// The board's record files as the system reads them: record counts from the
// file size, the fields of a record, the fixed-width texts, the caller's
// slice of USERS.SUP, and that none of it ever writes the board's files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "common/access_slice.h"
#include "common/byte_order.h"
#include "common/host_records.h"
#include "host/failure.h"
#include "support/flags.h"
#include "support/expect_failure.h"
#include "support/file_stamp.h"
#include "support/temp_dir.h"
#include "tools/mkboard/host_records.h"

namespace kav {
namespace {

using namespace std::string_literals;

struct CountCase {
  uint64_t size;
  size_t record_length;
  uint64_t count;
};

class CountRecordsTest : public testing::TestWithParam<CountCase> {};

TEST_P(CountRecordsTest, CountsRecordsWhoseFirstFourBytesAreInTheFile) {
  const CountCase& c = GetParam();
  test::TempDir dir;
  test::WriteFile(dir / "FAREA.DAT", std::string(c.size, '\x7f'));
  EXPECT_EQ(CountRecords(dir / "FAREA.DAT", c.record_length), c.count) << c.size << " bytes";
}

INSTANTIATE_TEST_SUITE_P(Sizes, CountRecordsTest,
                         testing::Values(CountCase{0, 1280, 0}, CountCase{3, 1280, 0}, CountCase{4, 1280, 1},
                                         CountCase{1280, 1280, 1}, CountCase{1283, 1280, 1},
                                         CountCase{1284, 1280, 2}, CountCase{3 * 1280, 1280, 3},
                                         CountCase{3 * 1280 + 3, 1280, 3}, CountCase{3 * 1280 + 4, 1280, 4},
                                         CountCase{2 * 256, 256, 2}, CountCase{2 * 256 + 4, 256, 3}));

TEST(CountRecords, MissingFileFailsAndIsNotCreated) {
  test::TempDir dir;
  EXPECT_FAILURE(CountRecords(dir / "MCONF.DAT", 256), "cannot open " + dir / "MCONF.DAT" + ": No such file or directory");
  EXPECT_FALSE(test::Exists(dir / "MCONF.DAT"));
}

TEST(CountRecords, MissingDirectoryFails) {
  test::TempDir dir;
  EXPECT_FAILURE(CountRecords(dir / "nowhere/MCONF.DAT", 256),
                 "cannot open " + (dir / "nowhere/MCONF.DAT") + ": No such file or directory");
}

// The last record of a file cut short reads as its bytes and then zeros.
TEST(FileAreaFile, IncompleteLastRecordReadsAsZeros) {
  test::TempDir dir;
  const std::string full = mkboard::EncodeAreaRecord(
      {.name = "UTILITIES", .path = "C:\\FILES\\UTIL", .list = "C:\\FILES\\UTIL.LST", .min_level = 10, .is_cd_rom = 1});
  test::WriteFile(dir / "FAREA.DAT", full + full + full + "\x05\x00\x01\x00"s);
  ASSERT_EQ(CountRecords(dir / "FAREA.DAT", layout::area::kRecordLength), 4u);
  const FileAreaFile areas(dir / "FAREA.DAT");
  const FileAreaRecord last = areas.Read(4);
  EXPECT_EQ(last.min_level, 5);
  EXPECT_FALSE(last.needs_membership);
  EXPECT_FALSE(last.is_cd_rom);
  EXPECT_EQ(FieldText(last.name.data(), 40), std::string(40, ' '));
  EXPECT_EQ(FieldText(areas.Read(3).name.data(), 40), "UTILITIES" + std::string(31, ' '));
  EXPECT_EQ(areas.Read(5).min_level, 0);  // wholly beyond the end
}

// Each field is read at its own offset: every field holds a different
// value, and the flags count as set for any nonzero word.
TEST(HostRecords, FieldsAtTheirOffsets) {
  const std::string conference = mkboard::EncodeConferenceRecord({.name = "GENERAL",
                                                                   .network = "FIDONET",
                                                                   .min_level = -2,
                                                                   .is_networked = 0x0100,
                                                                   .needs_membership = 0xffff,
                                                                   .aliases_allowed = 0x0001,
                                                                   .high_message = 0x01020304});
  const ConferenceRecord r = DecodeConference(reinterpret_cast<const unsigned char*>(conference.data()));
  EXPECT_EQ(r.min_level, -2);
  EXPECT_TRUE(r.is_networked);
  EXPECT_TRUE(r.needs_membership);
  EXPECT_TRUE(r.aliases_allowed);
  EXPECT_EQ(FieldText(r.name.data(), 40), "GENERAL" + std::string(33, ' '));
  EXPECT_EQ(FieldText(r.network_name.data(), 40), "FIDONET" + std::string(33, ' '));
  EXPECT_EQ(r.high_message, 0x01020304);

  const std::string area = mkboard::EncodeAreaRecord({.name = "CD ROM",
                                                       .path = "D:\\CD",
                                                       .list = "D:\\CD\\FILES.BBS",
                                                       .min_level = 300,
                                                       .needs_membership = 0x0200,
                                                       .is_cd_rom = 0x0100});
  const FileAreaRecord f = DecodeFileArea(reinterpret_cast<const unsigned char*>(area.data()));
  EXPECT_EQ(f.min_level, 300);
  EXPECT_TRUE(f.needs_membership);
  EXPECT_TRUE(f.is_cd_rom);
  EXPECT_EQ(FieldText(f.name.data(), 40), "CD ROM" + std::string(34, ' '));
  EXPECT_EQ(FieldText(f.area_path.data(), 80), "D:\\CD" + std::string(75, ' '));
  EXPECT_EQ(FieldText(f.list_path.data(), 80), "D:\\CD\\FILES.BBS" + std::string(65, ' '));

  const ConferenceRecord zero = DecodeConference(reinterpret_cast<const unsigned char*>(std::string(256, '\0').data()));
  EXPECT_FALSE(zero.is_networked || zero.needs_membership || zero.aliases_allowed);
}

// The fields a list decodes on their own are those of the whole record,
// flag words with either byte set and levels of either sign.
TEST(HostRecords, ListFieldsAreTheWholeRecordsOwn) {
  for (int16_t level : {int16_t{-32768}, int16_t{-2}, int16_t{0}, int16_t{300}, int16_t{32767}}) {
    for (uint16_t flag : {uint16_t{0}, uint16_t{1}, uint16_t{0x0100}, uint16_t{0xffff}}) {
      const std::string conference = mkboard::EncodeConferenceRecord({.min_level = level,
                                                                       .is_networked = flag,
                                                                       .needs_membership = uint16_t(flag ^ 1),
                                                                       .aliases_allowed = flag,
                                                                       .high_message = level * 4099});
      const auto* c = reinterpret_cast<const unsigned char*>(conference.data());
      const ConferenceRecord whole = DecodeConference(c);
      const ConferenceListFields fields = DecodeConferenceListFields(c);
      EXPECT_EQ(fields.min_level, whole.min_level);
      EXPECT_EQ(fields.is_networked, whole.is_networked);
      EXPECT_EQ(fields.needs_membership, whole.needs_membership);
      EXPECT_EQ(fields.aliases_allowed, whole.aliases_allowed);
      EXPECT_EQ(fields.high_message, whole.high_message);
      EXPECT_EQ(fields.is_networked, flag != 0);

      const std::string area =
          mkboard::EncodeAreaRecord({.min_level = level, .needs_membership = flag, .is_cd_rom = uint16_t(flag ^ 1)});
      const auto* a = reinterpret_cast<const unsigned char*>(area.data());
      const FileAreaRecord whole_area = DecodeFileArea(a);
      const FileAreaListFields area_fields = DecodeFileAreaListFields(a);
      EXPECT_EQ(area_fields.min_level, level);
      EXPECT_EQ(area_fields.min_level, whole_area.min_level);
      EXPECT_EQ(area_fields.needs_membership, whole_area.needs_membership);
      EXPECT_EQ(area_fields.is_cd_rom, whole_area.is_cd_rom);
      EXPECT_EQ(area_fields.is_cd_rom, (flag ^ 1) != 0);
    }
  }
}

TEST(ConferenceFile, ReadsRecordNAtItsOffset) {
  test::TempDir dir;
  test::WriteFile(dir / "MCONF.DAT", mkboard::EncodeConferences({{.name = "ONE", .min_level = 1}, {.name = "TWO", .min_level = 2}}));
  const ConferenceFile conferences(dir / "MCONF.DAT");
  EXPECT_EQ(conferences.Read(2).min_level, 2);
  EXPECT_EQ(FieldText(conferences.Read(1).name.data(), 40), "ONE" + std::string(37, ' '));
  EXPECT_EQ(FieldText(conferences.Read(3).name.data(), 40), std::string(40, ' '));
}

TEST(FieldText, CutsAtTheFirstNulAndPadsWithBlanks) {
  struct Case {
    std::string field;  // 41 or 81 bytes
    size_t width;
    std::string text;
  };
  const std::vector<Case> cases = {
      {std::string(41, '\0'), 40, std::string(40, ' ')},
      {"HELLO\0junk"s + std::string(31, 'j'), 40, "HELLO" + std::string(35, ' ')},
      {std::string(40, 'A') + "Z", 40, std::string(40, 'A')},  // the 41st byte is never looked at
      {std::string(39, 'A') + "\0Z"s, 40, std::string(39, 'A') + " "},
      {"C:\\FILES\0"s + std::string(72, 'x'), 80, "C:\\FILES" + std::string(72, ' ')},
      {std::string(80, 'p') + "q", 80, std::string(80, 'p')},
      {"\x01\xff\0"s + std::string(38, 'x'), 40, "\x01\xff" + std::string(38, ' ')},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FieldText(reinterpret_cast<const unsigned char*>(c.field.data()), c.width), c.text);
}

// Sets the 16-bit word at `byte_offset` of a USERS.SUP image: these cases
// name the word by its place in the file, not through the block arithmetic.
void PutWord(std::string& words, size_t byte_offset, uint16_t value) {
  EncodeInt16(reinterpret_cast<unsigned char*>(&words[byte_offset]), static_cast<int16_t>(value));
}

// USERS.SUP for 10 conferences and 20 areas: 70 words per user. User 3's
// block starts at word 141; each case sets one word and names the flag it
// turns on, if any.
struct SliceWordCase {
  size_t byte_offset;
  int member;   // conference whose membership comes on, 0 for none
  int granted;  // area whose grant comes on, 0 for none
};

class UserAccessSliceTest : public testing::TestWithParam<SliceWordCase> {};

TEST_P(UserAccessSliceTest, UserThreeOfTenConferencesAndTwentyAreas) {
  const SliceWordCase& c = GetParam();
  test::TempDir dir;
  std::string words(4 * 70 * 2, '\0');
  PutWord(words, c.byte_offset, 0x8000);
  test::WriteFile(dir / "USERS.SUP", words);
  const UserAccessSlice slice = LoadUserAccessSlice(dir / "USERS.SUP", 3, 10, 20);
  ASSERT_EQ(slice.membership.size(), 10u);
  ASSERT_EQ(slice.granted.size(), 20u);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(slice.Member(k), k == c.member) << "conference " << k;
  for (int m = 1; m <= 20; ++m) EXPECT_EQ(slice.Granted(m), m == c.granted) << "area " << m;
}

INSTANTIATE_TEST_SUITE_P(
    Words, UserAccessSliceTest,
    testing::Values(SliceWordCase{292, 2, 0},   // word 147: membership of conference 2
                    SliceWordCase{380, 0, 1},   // word 191: area 1
                    SliceWordCase{282, 1, 0},   // word 142: membership of conference 1
                    SliceWordCase{280, 0, 0},   // word 141: first word of conference 1
                    SliceWordCase{290, 0, 0},   // word 146: first word of conference 2
                    SliceWordCase{294, 0, 0},   // word 148
                    SliceWordCase{378, 0, 0},   // word 190: last word of conference 10
                    SliceWordCase{372, 10, 0},  // word 187: membership of conference 10
                    SliceWordCase{418, 0, 20},  // word 210: area 20, the block's last word
                    SliceWordCase{278, 0, 0},   // word 140: user 2's last word
                    SliceWordCase{420, 0, 0})); // word 211: user 4's first word

TEST(LoadUserAccessSlice, UserOneStartsAtWordOne) {
  test::TempDir dir;
  test::WriteFile(dir / "USERS.SUP", "\0\0\1\0\0\0\0\0\0\0\0\0\1\0"s);
  const UserAccessSlice slice = LoadUserAccessSlice(dir / "USERS.SUP", 1, 1, 2);
  EXPECT_TRUE(slice.Member(1));
  EXPECT_FALSE(slice.Granted(1));
  EXPECT_TRUE(slice.Granted(2));
}

TEST(LoadUserAccessSlice, WithoutConferencesTheAreaWordsStartTheBlock) {
  test::TempDir dir;
  test::WriteFile(dir / "USERS.SUP", "\1\0\1\0\1\0" "\0\0\1\0\0\0"s);
  const UserAccessSlice slice = LoadUserAccessSlice(dir / "USERS.SUP", 2, 0, 3);
  EXPECT_TRUE(slice.membership.empty());
  EXPECT_EQ(test::FlagsOf(slice.granted), (std::vector<bool>{false, true, false}));
}

// A file that ends inside the block: the words before its end are read,
// the half word at the end gives its low byte, the rest read as 0.
TEST(LoadUserAccessSlice, BlockCutShortByTheEndOfTheFile) {
  test::TempDir dir;
  std::string words(293, '\0');
  PutWord(words, 282, 1);         // membership of conference 1
  words[292] = '\x01';            // low byte of the membership of conference 2
  test::WriteFile(dir / "USERS.SUP", words);
  const UserAccessSlice slice = LoadUserAccessSlice(dir / "USERS.SUP", 3, 10, 20);
  EXPECT_TRUE(slice.Member(1));
  EXPECT_TRUE(slice.Member(2));
  for (int k = 3; k <= 10; ++k) EXPECT_FALSE(slice.Member(k));
  for (int m = 1; m <= 20; ++m) EXPECT_FALSE(slice.Granted(m));
}

TEST(LoadUserAccessSlice, BlockWhollyBeyondTheEndReadsAsZeros) {
  test::TempDir dir;
  test::WriteFile(dir / "USERS.SUP", std::string(140, '\xff'));
  for (float user : {2.0f, 100.0f, 1e9f, 1e30f}) {
    const UserAccessSlice slice = LoadUserAccessSlice(dir / "USERS.SUP", user, 10, 20);
    EXPECT_EQ(test::FlagsOf(slice.membership), std::vector<bool>(10, false)) << user;
    EXPECT_EQ(test::FlagsOf(slice.granted), std::vector<bool>(20, false)) << user;
  }
}

TEST(LoadUserAccessSlice, MissingFileFailsAndIsNotCreated) {
  test::TempDir dir;
  EXPECT_FAILURE(LoadUserAccessSlice(dir / "users.sup", 3, 2, 2),
                 "cannot open " + dir / "users.sup" + ": No such file or directory");
  EXPECT_FALSE(test::Exists(dir / "users.sup"));
}

TEST(LoadUserAccessSlice, StartBelowWordOneFails) {
  test::TempDir dir;
  test::WriteFile(dir / "USERS.SUP", std::string(1000, '\1'));
  for (float user : {0.0f, -1.0f, -1e30f}) {
    try {
      LoadUserAccessSlice(dir / "USERS.SUP", user, 10, 20);
      ADD_FAILURE() << "user " << user << " read";
    } catch (const Failure& f) {
      EXPECT_EQ(std::string(f.what()), "cannot read " + dir / "USERS.SUP" + ": invalid record number");
    }
  }
  // With no words to read there is no position to refuse.
  EXPECT_NO_THROW(LoadUserAccessSlice(dir / "USERS.SUP", 0, 0, 0));
}

// The system never writes the board's files: counting, reading records and
// loading the slice leave a read-only MCONF.DAT, FAREA.DAT and USERS.SUP
// byte for byte and time for time as they were.
TEST(HostRecords, ReadOnlyHostFilesAreReadAndNeverWritten) {
  test::TempDir dir;
  test::WriteFile(dir / "MCONF.DAT", mkboard::EncodeConferenceRecord({.name = "GENERAL", .min_level = 5}));
  test::WriteFile(dir / "FAREA.DAT", mkboard::EncodeAreaRecord({.name = "UPLOADS", .min_level = 5}));
  test::WriteFile(dir / "USERS.SUP", std::string(12, '\1'));
  std::vector<test::FileStamp> before;
  for (const char* name : {"MCONF.DAT", "FAREA.DAT", "USERS.SUP"}) {
    ::chmod((dir / name).c_str(), 0444);
    test::SetFileTime(dir / name, 600000000);
    before.push_back(test::StampOf(dir / name));
  }
  EXPECT_EQ(CountRecords(dir / "MCONF.DAT", 256), 1u);
  EXPECT_EQ(CountRecords(dir / "FAREA.DAT", 1280), 1u);
  EXPECT_TRUE(LoadUserAccessSlice(dir / "USERS.SUP", 1, 1, 1).Granted(1));
  EXPECT_EQ(ConferenceFile(dir / "MCONF.DAT").Read(1).min_level, 5);
  EXPECT_EQ(FileAreaFile(dir / "FAREA.DAT").Read(1).min_level, 5);
  int i = 0;
  for (const char* name : {"MCONF.DAT", "FAREA.DAT", "USERS.SUP"}) EXPECT_EQ(test::StampOf(dir / name), before[i++]) << name;
}

}  // namespace
}  // namespace kav
