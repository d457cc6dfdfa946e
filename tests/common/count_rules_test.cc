// The two counting rules of the update run: the file list rule through
// FileListCount on real files (checked against the plain item read as
// well), the listing rule on single lines and on real directories, the
// count texts, the sums and the choice of rule.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/count_method.h"
#include "common/field_scanner.h"
#include "common/file_list_count.h"
#include "common/listing_count.h"
#include "common/number_text.h"
#include "common/reference_fields.h"
#include "dos/dir_command.h"
#include "host/failure.h"
#include "host/text_input.h"
#include "support/expect_failure.h"
#include "support/temp_dir.h"
#include "support/update_board.h"

namespace kav {
namespace {

using test::DosLines;
using test::ListLine;
using test::TempDir;

// The slow, plain counterpart of FileListCount: ReferenceFields splits the file into fields and
// the same FileListEntrySize judges each one, so when the two counts differ, the way the fields
// were split is the first place to look. The path goes to TextInput as it stands, without a drive
// map, and the file must already exist.
AreaCounts ReferenceFileListCount(const std::string& path) {
  TextInput input(path, TextInput::Open::kExisting);
  AreaCounts counts;
  // A field is a piece between commas or line ends, not a whole line, so one line can add several
  // entries. An empty optional adds nothing, while a size that is present raises both the entry
  // count and the sum.
  for (const std::string& field : ReferenceFields(input))
    if (const auto size = FileListEntrySize(HeadOf(field))) counts.Add(*size);
  return counts;
}

// The content is the exact bytes of the list file, line ends included, and the expected pair is
// the number of entries followed by the sum of their sizes.
struct ListCase {
  const char* what;
  std::string content;
  AreaCounts expected;
};

// The date starts in column 25, counted from 1, so its dashes fall in columns 27 and 30, the two
// places the rule looks at. Cutting it to "01-02-9" gives a line of 31 characters, and "01-02-"
// one of 30.
const std::string kDate = "01-02-93";

// Most cases change one property of a good entry, so a failure points at one part of the rule. In
// the shift case three blanks replace the first three characters; once they are dropped, the
// dashes stand in columns 24 and 27 and column 30 has none. In the quote case the quoted field
// swallows the line of B.ZIP, which leaves 100 + 300 = 400. The last case sums 30 times 99999999,
// which is more than a signed 32-bit number holds.
std::vector<ListCase> FileListCases() {
  const std::string entry = ListLine("UTIL.ZIP", "123456", kDate, "A fine tool");
  // Seventy dashes are long enough and have dashes in columns 27 and 30, so those tests alone
  // would take the line for an entry. Its dash in column 28 speaks against it, and so do size
  // columns without a digit.
  const std::string dashes(70, '-');
  return {
      {"one entry", DosLines({entry}), {1, 123456}},
      {"a list header and a line of dashes count nothing",
       DosLines({"Utilities for DOS", dashes, entry, dashes}), {1, 123456}},
      {"exactly 31 characters count", DosLines({ListLine("A.ZIP", "5", "01-02-9")}), {1, 5}},
      {"30 characters do not", DosLines({ListLine("A.ZIP", "5", "01-02-")}), {0, 0}},
      {"trailing blanks do not make 31 characters", DosLines({ListLine("A.ZIP", "5", "01-02-     ")}), {0, 0}},
      {"column 27 must be a dash", DosLines({ListLine("A.ZIP", "5", "01/02-93")}), {0, 0}},
      {"column 30 must be a dash", DosLines({ListLine("A.ZIP", "5", "01-02/93")}), {0, 0}},
      {"column 28 must not be a dash", DosLines({ListLine("A.ZIP", "5", "01--2-93")}), {0, 0}},
      {"size 0 is no file", DosLines({ListLine("A.ZIP", "0", kDate, "empty")}), {0, 0}},
      {"a size that is not a number is no file", DosLines({ListLine("A.ZIP", "abc", kDate, "x")}), {0, 0}},
      {"a signed size is no file", DosLines({ListLine("A.ZIP", "-5", kDate, "x")}), {0, 0}},
      {"the digits at the size's start are the size", DosLines({ListLine("A.ZIP", "12K", kDate, "x")}), {1, 12}},
      {"a comma in a description leaves the piece before it counted",
       DosLines({ListLine("A.ZIP", "100", kDate, "tools, and more, and more")}), {1, 100}},
      {"the piece after a comma is a field of its own",
       DosLines({ListLine("A.ZIP", "100", kDate, "see,") + ListLine("B.ZIP", "200", kDate, "x")}), {2, 300}},
      {"a line that starts with blanks and tabs is shifted left",
       DosLines({"   " + entry, "\t \t" + entry}), {2, 246912}},
      {"the shift can move the date out of place",
       DosLines({"   " + ListLine("A.ZIP", "7", kDate, "x").substr(3)}), {0, 0}},
      {"a last entry without a line end counts", DosLines({entry}) + ListLine("B.ZIP", "1", kDate), {2, 123457}},
      {"blanks after the last line end are the end of the file", DosLines({entry}) + "     ", {1, 123456}},
      {"an empty file", "", {0, 0}},
      {"a file of blanks", "        ", {0, 0}},
      {"LF-only line ends, as a Linux tool writes them",
       ListLine("A.ZIP", "10", kDate, "x") + "\n" + ListLine("B.ZIP", "20", kDate, "y") + "\n", {2, 30}},
      {"LF CR line ends", ListLine("A.ZIP", "10", kDate, "x") + "\n\r" + ListLine("B.ZIP", "20", kDate, "y"), {2, 30}},
      {"a quote at a field's start runs past the line end",
       DosLines({ListLine("A.ZIP", "100", kDate, "note,") + "\"quoted", ListLine("B.ZIP", "200", kDate, "x") + "\"",
              ListLine("C.ZIP", "300", kDate, "y")}),
       {2, 400}},
      {"NUL bytes are skipped", DosLines({"UT" + std::string(1, '\0') + "IL.ZIP" + entry.substr(8)}), {1, 123456}},
      {"Ctrl-Z is the end of the file", DosLines({entry}) + "\x1a" + DosLines({entry}), {1, 123456}},
      {"sizes add up past 32 bits", DosLines(std::vector<std::string>(30, ListLine("A.ZIP", "99999999", kDate))),
       {30, 2999999970}},
  };
}

TEST(FileListCountTest, CountsTheEntriesThatTheRuleTakes) {
  TempDir dir;
  for (const ListCase& c : FileListCases()) {
    SCOPED_TRACE(c.what);
    // Every case writes the same path again, so the content of the case before must be replaced,
    // not appended to.
    const std::string path = dir / "UTIL.LST";
    test::WriteFile(path, c.content);
    // FileListCount runs first and the reference reads the same file after it, so the count must
    // leave the list's content as it was for the second check to hold.
    EXPECT_EQ(FileListCount(path, DriveMap{}), c.expected);
    EXPECT_EQ(ReferenceFileListCount(path), c.expected);
  }
}

TEST(FileListCountTest, AListPathIsReadThroughTheDriveMapWithoutRegardToCase) {
  TempDir dir;
  test::MakeDir(dir / "Lists");
  test::WriteFile(dir / "Lists/Util.Lst", DosLines({ListLine("A.ZIP", "42", kDate)}));
  DriveMap map;
  map.AddLine("C:=" + dir.path());
  // The path has 17 characters and the 63 blanks fill it up to 80, so the blanks must be dropped
  // before the lookup or no file would match.
  const std::string text = "C:\\LISTS\\UTIL.LST" + std::string(63, ' ');  // as FieldText gives it
  EXPECT_EQ(FileListCount(text, map), (AreaCounts{1, 42}));
}

// Counting has a side effect here: a list that does not exist is left behind as an empty file, and
// the run goes on with a count of zero.
TEST(FileListCountTest, AMissingListIsCreatedEmptyAndCountsNothing) {
  TempDir dir;
  EXPECT_EQ(FileListCount(dir / "NEW.LST", DriveMap{}), (AreaCounts{0, 0}));
  EXPECT_TRUE(test::Exists(dir / "NEW.LST"));
  EXPECT_EQ(test::ReadFile(dir / "NEW.LST"), "");
}

TEST(FileListCountTest, AListPathOfBlanksNamesNoListAndCreatesNothing) {
  TempDir dir;
  // With the temporary directory as the working directory, a file created by mistake under a blank
  // or relative name would land there, where the check for an empty directory sees it.
  test::InDirectory in(dir.path());
  EXPECT_EQ(FileListCount(std::string(80, ' '), DriveMap{}), (AreaCounts{0, 0}));
  EXPECT_EQ(FileListCount("", DriveMap{}), (AreaCounts{0, 0}));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Only the list itself is created when missing, never the directory above it, so this case ends in
// a Failure and not in a zero count.
TEST(FileListCountTest, AListInAMissingDirectoryIsAFailureNamingThePath) {
  TempDir dir;
  const std::string path = dir / "NOWHERE/UTIL.LST";
  try {
    FileListCount(path, DriveMap{});
    FAIL() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(std::string(f.what()), "cannot open " + path + ": No such file or directory");
  }
}

// A file's line as the in-process DIR writes it.
std::string FileLine(const std::string& name, uint64_t size) {
  ListingEntry entry;
  entry.name = name;
  entry.size = size;
  return ListingLine(entry);
}

std::string DirectoryLine(const std::string& name) {
  ListingEntry entry;
  entry.name = name;
  entry.is_directory = true;
  return ListingLine(entry);
}

// The empty optional means "not a file line" and is distinct from 0: an empty file counts as an
// entry in a listing, whereas the file list rule takes size 0 for no file.
TEST(ListingEntrySizeTest, TakesFileLinesOnly) {
  const std::pair<std::string, std::optional<int64_t>> cases[] = {
      {" Volume in drive C has no label", std::nullopt},
      {" Directory of C:\\CD", std::nullopt},
      {" Directory of D:\\CDROM\\ABC-1995", std::nullopt},  // a dash in column 26
      {"", std::nullopt},
      {DirectoryLine("."), std::nullopt},
      {DirectoryLine(".."), std::nullopt},
      {DirectoryLine("SUBDIR"), std::nullopt},
      {FileLine("FILE.ZIP", 100), 100},
      {FileLine("EMPTY.TXT", 0), 0},
      {FileLine("LongName.Text", 1234), 1234},
      {FileLine("FULL.ISO", 9999999999), 9999999999},
      {FileLine("HUGE.ISO", 12345678901), 12345678901},
      {"        3 file(s)            350 bytes", std::nullopt},
      {"        1 dir(s)        123456789 bytes free", std::nullopt},
      {"File not found", std::nullopt},
  };
  for (const auto& [line, size] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ListingEntrySize(HeadOf(line)), size);
  }
}

// The commas split the first line into "BIG      ZIP  1", "234" and "567 01-02-93  12:00a". None
// of these pieces has the form of a file line, so only A.ZIP with its 10 bytes is counted.
TEST(ListingEntrySizeTest, ASizeWithThousandsSeparatorsIsSplitAndNotCounted) {
  TempDir dir;
  test::WriteFile(dir / "dir.txt", DosLines({"BIG      ZIP  1,234,567 01-02-93  12:00a", FileLine("A.ZIP", 10)}));
  TextInput listing(dir / "dir.txt", TextInput::Open::kExisting);
  EXPECT_EQ(CountEntries(listing, ListingEntrySize), (AreaCounts{1, 10}));
}

// Files of the given sizes (sparse, so a huge one costs nothing) and one
// subdirectory in `dir`.
void MakeDirectory(const std::string& dir, const std::vector<std::pair<std::string, uintmax_t>>& files) {
  // Callers may pass a directory that does not exist yet, so this call has to make it along with
  // SUBDIR before the files are written into it.
  test::MakeDir(dir + "/SUBDIR");
  for (const auto& [name, size] : files) {
    test::WriteFile(dir + "/" + name, "");
    std::filesystem::resize_file(dir + "/" + name, size);
  }
}

// The empty B.ZIP counts as a file, so three entries add up to 100 + 0 + 250 = 350. The searches
// in dir.txt show that the heading and the subdirectory line really were in the listing and were
// passed over.
TEST(ListingCountTest, CountsTheFilesOfARealDirectory) {
  TempDir dir;
  MakeDirectory(dir / "CD", {{"A.ZIP", 100}, {"B.ZIP", 0}, {"C.ZIP", 250}});
  EXPECT_EQ(ListingCount(dir / "CD", DriveMap{}, dir / "dir.txt"), (AreaCounts{3, 350}));
  const std::string listing = test::ReadFile(dir / "dir.txt");
  EXPECT_NE(listing.find(" Directory of "), std::string::npos);
  EXPECT_NE(listing.find("<DIR>"), std::string::npos);
}

// dir.txt saved again with other line ends counts as the one DIR wrote.
TEST(ListingCountTest, ALineEndOfAnyKindCountsAsCrLf) {
  TempDir dir;
  MakeDirectory(dir / "CD", {{"A.ZIP", 100}, {"B.ZIP", 0}, {"C.ZIP", 250}, {"LongName.Text", 1234}});
  // The sum is 100 + 0 + 250 + 1234 = 1584. An ASSERT stops the test here, because the rewritten
  // listings below are all derived from this dir.txt.
  ASSERT_EQ(ListingCount(dir / "CD", DriveMap{}, dir / "dir.txt"), (AreaCounts{4, 1584}));
  // The listing is kept in memory because the loop overwrites dir.txt, and each kind of line end
  // must start from the text DIR wrote.
  const std::string dos = test::ReadFile(dir / "dir.txt");
  const std::vector<std::string> kinds[] = {{"\n"}, {"\r"}, {"\n\r"}, {"\n", "\r\n", "\r", "\n\r"}};
  for (const auto& ends : kinds) {
    std::string text;
    size_t n = 0, from = 0;
    // Each CR LF is replaced by the next entry of the kind in turn, so the last kind mixes all
    // four line ends in one file. Whatever follows the final CR LF is appended unchanged
    // afterwards.
    for (size_t at; (at = dos.find("\r\n", from)) != std::string::npos; from = at + 2)
      text += dos.substr(from, at - from) + ends[n++ % ends.size()];
    test::WriteFile(dir / "dir.txt", text + dos.substr(from));
    TextInput listing(dir / "dir.txt", TextInput::Open::kExisting);
    EXPECT_EQ(CountListing(listing), (AreaCounts{4, 1584})) << ends.size() << " " << testing::PrintToString(ends[0]);
  }
}

TEST(ListingCountTest, SizesTooWideForTheSizeColumnsAreCountedWhole) {
  const uintmax_t sizes[] = {9999999999, 10000000000, 12345678901};
  for (uintmax_t size : sizes) {
    SCOPED_TRACE(size);
    // A fresh directory for each size keeps the listing to exactly two files.
    TempDir dir;
    MakeDirectory(dir / "CD", {{"BIG.ISO", size}, {"SMALL.TXT", 5}});
    EXPECT_EQ(ListingCount(dir / "CD", DriveMap{}, dir / "dir.txt"),
              (AreaCounts{2, static_cast<int64_t>(size) + 5}));
  }
}

// The two blanks in front and the 70 behind are dropped before the drive map is applied, and "cd"
// then finds the directory CD without regard to case.
TEST(ListingCountTest, BlanksAroundTheDirectoryTextAreNoPartOfIt) {
  TempDir dir;
  MakeDirectory(dir / "CD", {{"A.ZIP", 100}});
  DriveMap map;
  map.AddLine("D:=" + dir.path());
  EXPECT_EQ(ListingCount("  D:\\cd" + std::string(70, ' '), map, dir / "dir.txt"), (AreaCounts{1, 100}));
}

// Unlike a file list in a missing directory, this is no Failure: dir.txt is still written, and its
// "File not found" line is not a file line, so the count is zero.
TEST(ListingCountTest, AMissingDirectoryCountsNothing) {
  TempDir dir;
  EXPECT_EQ(ListingCount(dir / "NOWHERE", DriveMap{}, dir / "dir.txt"), (AreaCounts{0, 0}));
  EXPECT_NE(test::ReadFile(dir / "dir.txt").find("File not found"), std::string::npos);
}

// Blank text means different things to the two rules: it names no file list, but here it stands
// for the working directory. The third file is dir.txt, which adds an entry and 0 bytes to 100 +
// 250.
TEST(ListingCountTest, AnEmptyDirectoryTextListsTheWorkingDirectory) {
  TempDir dir;
  MakeDirectory(dir.path(), {{"A.ZIP", 100}, {"C.ZIP", 250}});
  test::InDirectory in(dir.path());
  // dir.txt itself is listed too, still empty while the listing is made.
  EXPECT_EQ(ListingCount(std::string(80, ' '), DriveMap{}, "dir.txt"), (AreaCounts{3, 350}));
}

TEST(ListingCountTest, AListingThatCannotBeWrittenIsAFailure) {
  TempDir dir;
  MakeDirectory(dir / "CD", {{"A.ZIP", 100}});
  test::MakeDir(dir / "dir.txt");  // a directory stands where the listing goes
  EXPECT_FAILURE(ListingCount(dir / "CD", DriveMap{}, dir / "dir.txt"), "cannot create " + (dir / "dir.txt") + ": Is a directory");
}

// The width of 25 is exactly what the largest 64-bit value needs, 19 digits and 6 commas, so no
// value from 0 up overflows the field.
TEST(FormatCountFieldTest, RightAlignsWithCommasInTwentyFiveCharacters) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {1234567, "1,234,567"},
      {2147483647, "2,147,483,647"},
      {2147483648, "2,147,483,648"},
      {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
  };
  for (const auto& [value, digits] : cases) {
    SCOPED_TRACE(value);
    const std::string text = FormatCountField(value);
    // The length is asserted first, so text of the wrong width stops the test before the padding
    // is compared.
    ASSERT_EQ(text.size(), 25u);
    EXPECT_EQ(text, std::string(25 - std::string(digits).size(), ' ') + digits);
  }
}

// Adding 100 to a sum that is 10 below the limit would overflow, so the sum stays at kMost while
// the number of entries goes on rising, from 1 to 2 and then 3.
TEST(AreaCountsTest, SumsStopAtTheLargest64BitValue) {
  AreaCounts counts{1, AreaCounts::kMost - 10};
  counts.Add(100);
  EXPECT_EQ(counts, (AreaCounts{2, AreaCounts::kMost}));
  counts.Add(0);
  EXPECT_EQ(counts, (AreaCounts{3, AreaCounts::kMost}));
}

// An area that is not on CD-ROM is counted from its file list under either command. A CD-ROM area
// is passed over by UPDATE; under CDUPDATE it is counted from a listing only if the setting is YES
// in any case of letters. Any other text, even "Yes " with a trailing blank, falls back to the
// file list.
TEST(ChooseCountMethodTest, FollowsTheCommandWordTheCdRomFlagAndCdDirListing) {
  struct Case {
    bool cdupdate, cd_rom;
    const char* cd_dir_listing;
    CountMethod method;
  };
  const Case cases[] = {
      {false, false, "YES", CountMethod::kFileList}, {false, false, "NO", CountMethod::kFileList},
      {false, true, "YES", CountMethod::kPassOver},  {false, true, "NO", CountMethod::kPassOver},
      {true, false, "YES", CountMethod::kFileList},  {true, false, "NO", CountMethod::kFileList},
      {true, true, "NO", CountMethod::kFileList},    {true, true, "", CountMethod::kFileList},
      {true, true, "YES", CountMethod::kListing},    {true, true, "yes", CountMethod::kListing},
      {true, true, "Yes ", CountMethod::kFileList},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cdupdate ? "CDUPDATE" : "UPDATE") + (c.cd_rom ? " cd-rom " : " ") + c.cd_dir_listing);
    EXPECT_EQ(ChooseCountMethod(c.cdupdate, c.cd_rom, c.cd_dir_listing), c.method);
  }
}

}  // namespace
}  // namespace kav
