// The built kavren's UPDATE and CDUPDATE runs in a small board: the cache
// files byte for byte, what each command word does to CD-ROM areas, records
// beyond the host's count, repeated runs, failures part way, and the plain
// console's progress lines.
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/area_caches.h"
#include "common/record_layout.h"
#include "support/file_stamp.h"
#include "support/held_file.h"
#include "support/screen_bytes.h"
#include "support/text_lines.h"
#include "support/update_board.h"
#include "tools/mkboard/file_list_line.h"

namespace kav::test {
namespace {

namespace slot = layout::area_cache;

// Slots are numbered from 1, so record n begins at (n - 1) * kSlotLength: with the 100-byte slots
// that the sizes below bear out, record 3 starts at offset 200. A cache cut short inside a record
// is padded with NULs, so the decoder still gets a full buffer; one that ends before the record
// starts makes substr throw.
AreaCacheRecord AreaRecord(const std::string& cache, int n) {
  std::string bytes = cache.substr((n - 1) * slot::kSlotLength, slot::kRecordLength);
  bytes.resize(slot::kRecordLength, '\0');
  return DecodeAreaCache(reinterpret_cast<const unsigned char*>(bytes.data()));
}

// Bytes that no run writes: each byte its offset's low bits.
std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  // i % 97 is at most 96, so the bytes run from 0x80 to 0xE0, with no NUL and no ASCII text among
  // them. The period of 97 does not divide the 100-byte slot, so the same place in two
  // neighbouring slots holds different bytes: offset 0 gives 0x80, offset 100 gives 0x83.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(0x80 | (i % 97));
  return bytes;
}

const std::string kDate = "03-14-95";

// Three conferences, and three areas of which the second lies on a CD-ROM:
// its directory holds files of 100, 0 and 250 bytes and a subdirectory;
// the third area's list does not exist yet.
void WriteSampleBoard(UpdateBoard& board) {
  board.WriteConfig("YES");
  board.WriteConferences({{.name = "General Chat"},
                          {.name = "FidoNet Echo", .network = "FidoNet Network International", .is_networked = 1},
                          {.name = std::string(40, 'L'), .network = "RIME", .is_networked = 1}});
  board.WriteAreas({{.name = "Utilities", .path = "C:\\FILES\\UTIL", .list = "C:\\LISTS\\UTIL.LST"},
                    {.name = "CD-ROM Games", .path = "C:\\CD\\GAMES", .list = "C:\\LISTS\\GAMES.LST", .is_cd_rom = 1},
                    {.name = "New Uploads", .path = "C:\\FILES\\NEW", .list = "C:\\LISTS\\NEW.LST"}});
  // A run counts 2 files and 42166 + 1000 = 43166 bytes here. The title and the dashes are no file
  // lines, and the entry of size 0 is not counted either.
  board.Put("C/LISTS/UTIL.LST",
            DosLines({"Utilities", std::string(60, '-'), mkboard::FormatRawListLine("PKZIP.EXE", "42166", kDate, "Archiver, the best"),
                   mkboard::FormatRawListLine("LIST.COM", "1000", kDate, "Viewer"), mkboard::FormatRawListLine("EMPTY.TXT", "0", kDate, "nothing")}));
  // The list names one file of 2500000 bytes while the directory holds three with 350 in all, so
  // the record tells which of the two a run counted.
  board.Put("C/LISTS/GAMES.LST", DosLines({mkboard::FormatRawListLine("DOOM.ZIP", "2500000", kDate, "Shareware")}));
  board.Put("C/CD/GAMES/A.ZIP", std::string(100, 'a'));
  // Unlike an entry of size 0 in a list, an empty file in a listed directory is counted: 3 files,
  // 100 + 0 + 250 bytes.
  board.Put("C/CD/GAMES/B.ZIP", "");
  board.Put("C/CD/GAMES/C.ZIP", std::string(250, 'c'));
  MakeDir(board / "C/CD/GAMES/SUBDIR");
}

// Each test gets a fresh sample board. Runs within one test share it, so a later run meets the
// caches and lists the earlier one left.
class UpdateRunTest : public testing::Test {
 protected:
  void SetUp() override { WriteSampleBoard(board_); }

  // A failed ASSERT returns from this helper only, so the test goes on to its own checks after a
  // run that ended badly.
  void ExpectRun(const std::string& word) {
    const ProgramResult result = board_.Run(word);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
  }

  UpdateBoard board_;
};

TEST_F(UpdateRunTest, CdUpdateIntoMissingCachesWritesEveryRecord) {
  ExpectRun("CDUPDATE");

  const std::string conferences = board_.Cache("messconf.krd");
  // Three records of 55 bytes, 40 for the name and 15 for the network, with no gap between them.
  ASSERT_EQ(conferences.size(), 165u);
  EXPECT_EQ(conferences.substr(0, 55), Pad("General Chat", 40) + Pad("", 15));
  EXPECT_EQ(conferences.substr(55, 55), Pad("FidoNet Echo", 40) + "FidoNet Network");
  EXPECT_EQ(conferences.substr(110, 55), std::string(40, 'L') + Pad("RIME", 15));

  const std::string areas = board_.Cache("filearea.krd");
  ASSERT_EQ(areas.size(), 298u);  // two 100-byte slots and a last 98-byte record
  // Bytes 98 and 99 of a slot belong to no record. In a cache made from nothing they read as NUL.
  EXPECT_EQ(areas.substr(98, 2), std::string(2, '\0'));
  EXPECT_EQ(areas.substr(198, 2), std::string(2, '\0'));
  const struct {
    const char* name;
    int32_t files, bytes;
    const char *files_text, *bytes_text;
  } expected[] = {{"Utilities", 2, 43166, "2", "43,166"},
                  {"CD-ROM Games", 3, 350, "3", "350"},
                  {"New Uploads", 0, 0, "0", "0"}};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const AreaCacheRecord record = AreaRecord(areas, n);
    EXPECT_EQ(record.name, Pad(expected[n - 1].name, 40));
    EXPECT_EQ(record.file_count, expected[n - 1].files);
    EXPECT_EQ(record.byte_count, expected[n - 1].bytes);
    EXPECT_EQ(record.file_count_text, CountText(expected[n - 1].files_text));
    EXPECT_EQ(record.byte_count_text, CountText(expected[n - 1].bytes_text));
  }
  EXPECT_TRUE(Exists(board_ / "C/LISTS/NEW.LST"));  // the missing list, created empty
  EXPECT_EQ(ReadFile(board_ / "C/LISTS/NEW.LST"), "");
  EXPECT_NE(ReadFile(board_ / "dir.txt").find("A        ZIP"), std::string::npos);  // left behind
  EXPECT_EQ(TemporariesIn(board_.dir()), std::vector<std::string>{});  // the caches' copies renamed into place
}

TEST_F(UpdateRunTest, UpdateLeavesACdRomRecordAsItWasAndCdUpdateRewritesIt) {
  // Three whole slots, 2 bytes longer than the 298 a new cache gets, so the bytes behind the last
  // record can be checked too.
  const std::string before = Pattern(300);
  WriteFile(board_ / "filearea.krd", before);

  ExpectRun("UPDATE");
  std::string after = board_.Cache("filearea.krd");
  ASSERT_EQ(after.size(), 300u);
  EXPECT_EQ(after.substr(100, 100), before.substr(100, 100));  // the CD-ROM area's slot
  EXPECT_EQ(AreaRecord(after, 1).file_count, 2);
  EXPECT_EQ(AreaRecord(after, 3).file_count, 0);
  EXPECT_EQ(after.substr(98, 2), before.substr(98, 2));  // unwritten slot bytes keep theirs
  EXPECT_EQ(after.substr(298, 2), before.substr(298, 2));
  EXPECT_FALSE(Exists(board_ / "dir.txt"));

  ExpectRun("CDUPDATE");
  after = board_.Cache("filearea.krd");
  const AreaCacheRecord cd = AreaRecord(after, 2);
  EXPECT_EQ(cd.name, Pad("CD-ROM Games", 40));
  EXPECT_EQ(cd.file_count, 3);
  EXPECT_EQ(cd.byte_count, 350);
  EXPECT_EQ(after.substr(198, 2), before.substr(198, 2));
}

TEST_F(UpdateRunTest, CdUpdateCountsACdRomAreaFromItsListUnlessCdDirListingIsYes) {
  const struct {
    const char* cd_dir_listing;
    int32_t files, bytes;
  } cases[] = {{"YES", 3, 350}, {"yes", 3, 350}, {"NO", 1, 2500000}, {"", 1, 2500000}};
  // YES in capitals or small letters counts the directory's 3 files and 350 bytes; NO takes the
  // one line in GAMES.LST. The cases share one board, so going from yes to NO also shows the old
  // record being replaced.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cd_dir_listing);
    board_.WriteConfig(c.cd_dir_listing);
    ExpectRun("CDUPDATE");
    const AreaCacheRecord cd = AreaRecord(board_.Cache("filearea.krd"), 2);
    EXPECT_EQ(cd.file_count, c.files);
    EXPECT_EQ(cd.byte_count, c.bytes);
  }
}

TEST_F(UpdateRunTest, AHostWithFewerAreasKeepsTheRecordsBeyondThem) {
  std::vector<mkboard::Area> twelve;
  for (int n = 1; n <= 12; ++n) {
    twelve.push_back({.name = "Area " + std::to_string(n), .list = "C:\\LISTS\\A" + std::to_string(n) + ".LST"});
    // Area n's list has n lines of n bytes each, so no two areas have the same count: area 12 has
    // 12 files.
    board_.Put("C/LISTS/A" + std::to_string(n) + ".LST",
               DosLines(std::vector<std::string>(n, mkboard::FormatRawListLine("F.ZIP", std::to_string(n), kDate))));
  }
  board_.WriteAreas(twelve);
  ExpectRun("UPDATE");
  const std::string before = board_.Cache("filearea.krd");
  ASSERT_EQ(before.size(), 1198u);
  EXPECT_EQ(AreaRecord(before, 12).file_count, 12);

  twelve.resize(10);
  // The new names show that the ten remaining records are rewritten by the next run; with the old
  // names a run that did nothing would pass as well.
  for (mkboard::Area& area : twelve) area.name += " renamed";
  board_.WriteAreas(twelve);
  ExpectRun("UPDATE");
  const std::string after = board_.Cache("filearea.krd");
  ASSERT_EQ(after.size(), before.size());
  // Slot 11 starts at 10 * 100 = 1000. Records 11 and 12 stay as they were, and the cache is not
  // cut to the shorter area list.
  EXPECT_EQ(after.substr(1000), before.substr(1000));
  EXPECT_EQ(AreaRecord(after, 10).name, Pad("Area 10 renamed", 40));
}

// The first run starts with no caches, no dir.txt and no NEW.LST, and the second finds all of them
// in place, so neither reused bytes nor the newly made empty list may change the result.
TEST_F(UpdateRunTest, TwoRunsOverTheSameDataGiveIdenticalCaches) {
  ExpectRun("CDUPDATE");
  const std::string conferences = board_.Cache("messconf.krd");
  const std::string areas = board_.Cache("filearea.krd");
  ExpectRun("CDUPDATE");
  EXPECT_EQ(board_.Cache("messconf.krd"), conferences);
  EXPECT_EQ(board_.Cache("filearea.krd"), areas);
}

// A CD-ROM area whose directory is the working directory, where the run's
// own cache temporaries live and others' lie: none of them is listed or
// counted, only KAVREN.CFG, the two caches and dir.txt.
TEST_F(UpdateRunTest, CdUpdateCountsNoTemporaryInTheListedDirectory) {
  board_.WriteAreas({{.name = "CD-ROM Here", .list = "C:\\LISTS\\HERE.LST", .is_cd_rom = 1}});
  WriteFile(board_ / "messconf.krd", Pattern(165));
  WriteFile(board_ / "filearea.krd", Pattern(98));
  for (const char* name : {".kavren-Held01.tmp", ".kavren-Yng001.tmp"}) WriteFile(board_ / name, std::string(99, 't'));
  // One temporary is ten minutes old but in use, the other new and held by nobody; the count must
  // leave out both. The holder lives to the end of the test, so its hold covers the whole run.
  SetFileTime(board_ / ".kavren-Held01.tmp", std::time(nullptr) - 600);
  const HeldFile holder(board_ / ".kavren-Held01.tmp");

  ExpectRun("CDUPDATE");
  const std::string listing = ReadFile(board_ / "dir.txt");
  // The search is for small letters, so the entry of KAVREN.CFG does not match it.
  EXPECT_EQ(listing.find("kavren"), std::string::npos) << listing;
  EXPECT_EQ(AreaRecord(board_.Cache("filearea.krd"), 1).file_count, 4) << listing;
}

// A link at dir.txt is removed as DEL removes one and a new dir.txt made;
// the file it pointed to keeps its bytes.
TEST_F(UpdateRunTest, ALinkAtDirTxtIsReplacedAndItsTargetKept) {
  WriteFile(board_ / "notes.txt", "the sysop's notes");
  std::filesystem::create_symlink(board_ / "notes.txt", board_ / "dir.txt");
  ExpectRun("CDUPDATE");
  EXPECT_FALSE(std::filesystem::is_symlink(board_ / "dir.txt"));
  EXPECT_NE(ReadFile(board_ / "dir.txt").find("A        ZIP"), std::string::npos);
  EXPECT_EQ(ReadFile(board_ / "notes.txt"), "the sysop's notes");
  EXPECT_EQ(AreaRecord(board_.Cache("filearea.krd"), 2).file_count, 3);
}

// Each case damages a board of its own, made inside the loop, so the fixture is not used. The
// first case fails at the second area, after the conferences and area 1 have been gone through, so
// a run that changed the caches in place would show here.
TEST(UpdateFailureTest, AFailedUpdateLeavesBothCachesExactlyAsTheyWere) {
  const struct {
    const char* what;
    std::string word;
    std::function<void(UpdateBoard&)> damage;
    std::string cause;  // in the failure's line on standard error
  } cases[] = {
      {"a list in a missing directory, after the conferences and the first area", "UPDATE",
       [](UpdateBoard& b) {
         b.WriteAreas({{.name = "Utilities", .list = "C:\\LISTS\\UTIL.LST"},
                       {.name = "New Uploads", .list = "C:\\NOWHERE\\NEW.LST"},
                       {.name = "Never Reached", .list = "C:\\LISTS\\LATER.LST"}});
       },
       "NOWHERE/NEW.LST"},
      {"a dir.txt that cannot be written", "CDUPDATE", [](UpdateBoard& b) { MakeDir(b / "dir.txt"); }, "dir.txt"},
      {"a data directory that does not exist", "UPDATE", [](UpdateBoard& b) { b.WriteConfig("YES", "C:\\MISSING"); },
       "MISSING"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UpdateBoard board;
    WriteSampleBoard(board);
    const std::string conferences = Pattern(165), areas = Pattern(298);
    WriteFile(board / "messconf.krd", conferences);
    WriteFile(board / "filearea.krd", areas);
    // The damage comes last, because WriteSampleBoard would write its own config and areas over
    // the changed ones.
    c.damage(board);

    const ProgramResult result = board.Run(c.word, "\r");  // a key ends the failure pause
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(c.cause), std::string::npos) << result.err;
    EXPECT_EQ(board.Cache("messconf.krd"), conferences);
    EXPECT_EQ(board.Cache("filearea.krd"), areas);
    EXPECT_EQ(TemporariesIn(board.dir()), std::vector<std::string>{});  // the caches' copies removed
    EXPECT_FALSE(Exists(board / "C/LISTS/LATER.LST"));  // no list made past the failure
  }
}

TEST_F(UpdateRunTest, APlainConsoleShowsOneProgressLinePerRecord) {
  const ProgramResult result = board_.Run("UPDATE");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "READING KAVREN.CFG...\n"
            "KAV-REN 3.0\n"
            "Updating File & Message Area Data...\n"
            "KAVREN Updating MESSAGE Conference #  1  \n"
            "KAVREN Updating MESSAGE Conference #  2  \n"
            "KAVREN Updating MESSAGE Conference #  3  \n"
            "KAVREN updating FILE Area #  1  \n"
            "KAVREN updating FILE Area #  2  \n"  // passed over, still shown
            "KAVREN updating FILE Area #  3  \n");
}

TEST_F(UpdateRunTest, NoConferencesAndNoAreasWriteNothingAfterTheHeader) {
  board_.WriteConferences({});
  board_.WriteAreas({});
  const ProgramResult result = board_.Run("CDUPDATE");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "READING KAVREN.CFG...\nKAV-REN 3.0\nUpdating File & Message Area Data...\n");
  EXPECT_TRUE(Exists(board_ / "messconf.krd"));
  EXPECT_EQ(board_.Cache("messconf.krd"), "");
  EXPECT_EQ(board_.Cache("filearea.krd"), "");
}

TEST_F(UpdateRunTest, AnAreaOfMoreThan2GiBSaturatesItsByteFieldAndKeepsTheTrueText) {
  // 22 * 99999999 = 2199999978, which is past 2147483647, the largest value a signed 32-bit field
  // can hold.
  board_.Put("C/LISTS/UTIL.LST", DosLines(std::vector<std::string>(22, mkboard::FormatRawListLine("DISK.IMG", "99999999", kDate))));
  ExpectRun("UPDATE");
  const AreaCacheRecord record = AreaRecord(board_.Cache("filearea.krd"), 1);
  EXPECT_EQ(record.file_count, 22);
  EXPECT_EQ(record.byte_count, 2147483647);
  EXPECT_EQ(record.byte_count_text, CountText("2,199,999,978"));
  // The number field alone has lost the total; TrueCount gets it back with the help of the text,
  // which still shows all ten digits.
  EXPECT_EQ(TrueCount(record.byte_count, record.byte_count_text), 2199999978);
}

// Collects the paths of subdirectories as well as files. The set puts them in order, so two calls
// can be compared whatever order the directory walk returns.
std::set<std::string> FilesUnder(const std::string& dir) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
    files.insert(entry.path().string());
  return files;
}

TEST_F(UpdateRunTest, AnEmptyListPathCountsNothingAndCreatesNoFile) {
  board_.WriteAreas({{.name = "No List"}});
  ExpectRun("UPDATE");  // creates the caches
  // Taken after a run that already made the caches, so those are not mistaken for a file made for
  // the empty list path.
  const std::set<std::string> files = FilesUnder(board_.dir());
  ExpectRun("UPDATE");
  EXPECT_EQ(FilesUnder(board_.dir()), files);
  const AreaCacheRecord record = AreaRecord(board_.Cache("filearea.krd"), 1);
  EXPECT_EQ(record.file_count, 0);
  EXPECT_EQ(record.byte_count, 0);
  EXPECT_EQ(record.file_count_text, CountText("0"));
}

}  // namespace
}  // namespace kav::test
