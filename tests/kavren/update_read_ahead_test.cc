// The update run reads file lists ahead of its pass, but every area counts
// exactly what a pass taking the areas one after another counts: a list
// that names the dir.txt the run writes for a CD-ROM area is read as the
// areas before it have left it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/area_caches.h"
#include "common/file_list_count.h"
#include "common/record_layout.h"
#include "host/text_input.h"
#include "support/text_lines.h"
#include "support/update_board.h"

namespace kav::test {
namespace {

namespace slot = layout::area_cache;

const std::string kDate = "03-14-95";

AreaCounts CachedCounts(const std::string& cache, int n) {
  std::string bytes = cache.substr((n - 1) * slot::kSlotLength, slot::kRecordLength);
  bytes.resize(slot::kRecordLength, '\0');
  const AreaCacheRecord record = DecodeAreaCache(reinterpret_cast<const unsigned char*>(bytes.data()));
  return {record.file_count, record.byte_count};
}

AreaCounts FileListCountOf(const std::string& path) {
  TextInput list(path, TextInput::Open::kExisting);
  return CountFileList(list);
}

// A dir.txt left by an earlier run, in file list form: 3 files, 30 bytes.
const AreaCounts kOldCounts{3, 30};

void PutOldListing(UpdateBoard& board) {
  board.Put("dir.txt", DosLines({ListLine("A.ZIP", "10", kDate), ListLine("B.ZIP", "10", kDate),
                              ListLine("C.ZIP", "10", kDate)}));
}

// A CD-ROM directory with enough files that listing it takes a while.
void PutCdRomDirectory(UpdateBoard& board) {
  for (int i = 0; i < 300; ++i) board.Put("C/CD/DISC/F" + std::to_string(i) + ".ZIP", std::string(7, 'x'));
}

// Many areas whose lists name the working directory's dir.txt in the ways
// a ListPath can, so that the read-ahead has every chance to get to them
// before their turn.
std::vector<BoardArea> ListingReaders(const UpdateBoard& board) {
  std::vector<BoardArea> areas;
  const std::vector<std::string> names = {"dir.txt", "DIR.TXT", board / "Dir.Txt", ".\\DIR.TXT"};
  for (int i = 0; i < 24; ++i)
    areas.push_back({"Reader " + std::to_string(i), names[i % names.size()], "C:\\FILES\\R"});
  return areas;
}

// Long lists ahead of the CD-ROM area keep the pass busy while the lists
// after it could be read.
std::vector<BoardArea> LongListsBefore(UpdateBoard& board) {
  std::string list;
  for (int i = 0; i < 20000; ++i) list += ListLine("FILE.ZIP", "1", kDate, "a file") + "\r\n";
  std::vector<BoardArea> areas;
  for (int i = 0; i < 4; ++i) {
    const std::string name = "LONG" + std::to_string(i) + ".LST";
    board.Put("C/LISTS/" + name, list);
    areas.push_back({"Long " + std::to_string(i), "C:\\LISTS\\" + name, "C:\\FILES\\L"});
  }
  return areas;
}

TEST(UpdateReadAheadTest, AListNamingTheListingOfAnEarlierAreaReadsTheNewListing) {
  UpdateBoard board;
  board.WriteConfig("YES");
  board.WriteConferences({{"General", ""}});
  std::vector<BoardArea> areas = LongListsBefore(board);
  const size_t first_reader = areas.size() + 2;
  areas.push_back({"CD-ROM Disc", "C:\\LISTS\\DISC.LST", "C:\\CD\\DISC", true});
  for (const BoardArea& area : ListingReaders(board)) areas.push_back(area);
  board.WriteAreas(areas);
  PutOldListing(board);
  PutCdRomDirectory(board);

  const ProgramResult result = board.Run("CDUPDATE");
  ASSERT_EQ(result.status, 0) << result.err;
  // The run's listing is what every later area reads; it is no file list
  // of three files.
  const AreaCounts listing_read_as_list = FileListCountOf(board / "dir.txt");
  ASSERT_NE(listing_read_as_list, kOldCounts);
  const std::string cache = board.Cache(kAreaCacheName);
  EXPECT_EQ(CachedCounts(cache, 1), (AreaCounts{20000, 20000}));
  for (size_t n = first_reader; n <= areas.size(); ++n)
    EXPECT_EQ(CachedCounts(cache, static_cast<int>(n)), listing_read_as_list) << "area " << n;
}

TEST(UpdateReadAheadTest, AListNamingTheListingOfALaterAreaReadsTheOldOne) {
  UpdateBoard board;
  board.WriteConfig("YES");
  board.WriteConferences({{"General", ""}});
  std::vector<BoardArea> areas = ListingReaders(board);
  const size_t readers = areas.size();
  areas.push_back({"CD-ROM Disc", "C:\\LISTS\\DISC.LST", "C:\\CD\\DISC", true});
  areas.push_back({"After", "dir.txt", "C:\\FILES\\R"});
  board.WriteAreas(areas);
  PutOldListing(board);
  PutCdRomDirectory(board);

  const ProgramResult result = board.Run("CDUPDATE");
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string cache = board.Cache(kAreaCacheName);
  for (size_t n = 1; n <= readers; ++n)
    EXPECT_EQ(CachedCounts(cache, static_cast<int>(n)), kOldCounts) << "area " << n;
  EXPECT_EQ(CachedCounts(cache, static_cast<int>(areas.size())), FileListCountOf(board / "dir.txt"));
}

// UPDATE writes no listing: the old dir.txt is an ordinary file list then.
TEST(UpdateReadAheadTest, UpdateReadsAnOldListingAsAnyList) {
  UpdateBoard board;
  board.WriteConfig("YES");
  board.WriteConferences({{"General", ""}});
  std::vector<BoardArea> areas = {{"CD-ROM Disc", "C:\\LISTS\\DISC.LST", "C:\\CD\\DISC", true}};
  for (const BoardArea& area : ListingReaders(board)) areas.push_back(area);
  board.WriteAreas(areas);
  PutOldListing(board);

  const ProgramResult result = board.Run("UPDATE");
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string cache = board.Cache(kAreaCacheName);
  for (size_t n = 2; n <= areas.size(); ++n)
    EXPECT_EQ(CachedCounts(cache, static_cast<int>(n)), kOldCounts) << "area " << n;
}

}  // namespace
}  // namespace kav::test
