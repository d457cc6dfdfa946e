// DIR carried out in-process: the line of each entry, and the listing of a
// real directory written into a file, read back field by field the way the
// listing count reads it (a file has "-" in column 26 and no "<" in column
// 14; its size ends in column 22).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/listing_count.h"
#include "common/number_text.h"
#include "dos/dir_command.h"
#include "host/failure.h"
#include "support/deep_directory.h"
#include "support/expect_failure.h"
#include "support/file_stamp.h"
#include "support/host_record_bytes.h"
#include "support/in_directory.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"

namespace kav {
namespace {

ListingEntry File(const std::string& name, uint64_t size, int year = 2024, int month = 3, int day = 5, int hour = 14,
                  int minute = 7) {
  return {name, false, size, year, month, day, hour, minute};
}

ListingEntry Directory(const std::string& name) { return {name, true, 0, 1999, 12, 31, 0, 0}; }

struct LineCase {
  const char* name;
  ListingEntry entry;
  std::string line;
};

class ListingLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ListingLineTest, ColumnsOfOneEntry) { EXPECT_EQ(ListingLine(GetParam().entry), GetParam().line); }

// Columns:        1-8       9 10-12 13-22         23 24-31     32-33 34-
INSTANTIATE_TEST_SUITE_P(
    Entries, ListingLineTest,
    testing::Values(
        LineCase{"File", File("A.DAT", 100), "A       " " " "DAT" "       100" " 03-05-24" "  " " 2:07p"},
        LineCase{"EmptyFile", File("EMPTY", 0, 2000, 1, 1, 12, 30),
                 "EMPTY   " " " "   " "         0" " 01-01-00" "  " "12:30p"},
        LineCase{"Directory", Directory("SUB"), "SUB     " " " "   " " <DIR>    " " 12-31-99" "  " "12:00a"},
        LineCase{"Dot", Directory("."), ".       " " " "   " " <DIR>    " " 12-31-99" "  " "12:00a"},
        LineCase{"ExactlyEightThree", File("ABCDEFGH.IJK", 1),
                 "ABCDEFGH" " " "IJK" "         1" " 03-05-24" "  " " 2:07p"},
        LineCase{"LongName", File("verylongname.text", 250, 2024, 3, 5, 9, 5),
                 "verylong" " " "tex" "       250" " 03-05-24" "  " " 9:05a" " verylongname.text"},
        LineCase{"DotFile", File(".hidden", 3), ".hidden " " " "   " "         3" " 03-05-24" "  " " 2:07p" " .hidden"},
        LineCase{"TwoDots", File("a.tar.gz", 3), "a.tar   " " " "gz " "         3" " 03-05-24" "  " " 2:07p" " a.tar.gz"},
        // Bytes that would split a field or shift its columns are shown as _.
        LineCase{"Comma", File("a,b.txt", 7), "a_b     " " " "txt" "         7" " 03-05-24" "  " " 2:07p" " a_b.txt"},
        LineCase{"Quote", File("\"q\".txt", 7), "_q_     " " " "txt" "         7" " 03-05-24" "  " " 2:07p" " _q_.txt"},
        LineCase{"Tab", File("a\tb", 7), "a_b     " " " "   " "         7" " 03-05-24" "  " " 2:07p" " a_b"},
        LineCase{"LeadingBlank", File(" lead.txt", 7), "_lead   " " " "txt" "         7" " 03-05-24" "  " " 2:07p"},
        LineCase{"WidestInTenColumns", File("MAX.BIN", 9999999999ULL),
                 "MAX     " " " "BIN" "9999999999" " 03-05-24" "  " " 2:07p"},
        // 10 GB and more: 14 digits in columns 9-22; the whole name follows
        // the time, since the size covers the extension.
        LineCase{"TenGigabytes", File("BIG.ISO", 10737418240ULL, 1980, 1, 1, 0, 0),
                 "BIG     " "00010737418240" " 01-01-80" "  " "12:00a" " BIG.ISO"},
        LineCase{"WiderThanFourteenDigits", File("HUGE", 1ULL << 60, 1980, 1, 1, 0, 0),
                 "HUGE    " "99999999999999" " 01-01-80" "  " "12:00a"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

std::vector<std::string> DosLinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  if (start != text.size()) lines.push_back("(unterminated) " + text.substr(start));
  return lines;
}

std::string DateOf(time_t t) {
  struct tm tm;
  ::localtime_r(&t, &tm);
  char text[40];
  std::snprintf(text, sizeof text, "%02d-%02d-%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year % 100);
  return text;
}

// The files a listing lists, counted by the update run's own listing rule.
AreaCounts CountListing(const std::string& path) {
  TextInput input(path, TextInput::Open::kExisting);
  return kav::CountListing(input);
}

class DirListingTest : public testing::Test {
 protected:
  static constexpr time_t kWhen = 1709647620;  // 2024-03-05 14:07 UTC

  DirListingTest() {
    map_.AddLine("C:=" + dir_.path());
    test::MakeDir(dir_ / "Area/SUB");
    test::WriteFile(dir_ / "Area/a.dat", std::string(100, 'a'));
    test::WriteFile(dir_ / "Area/EMPTY.TXT", "");
    test::WriteFile(dir_ / "Area/zz.bin", std::string(250, 'z'));
    for (const char* name : {"Area/a.dat", "Area/EMPTY.TXT", "Area/zz.bin", "Area/SUB"}) test::SetFileTime(dir_ / name, kWhen);
  }

  std::vector<std::string> List(const std::string& dos_path) {
    WriteDirectoryListing(dos_path, map_, dir_ / "dir.txt");
    return DosLinesOf(test::ReadFile(dir_ / "dir.txt"));
  }

  test::TempDir dir_;
  DriveMap map_;
};

TEST_F(DirListingTest, FilesOfHundredZeroAndTwoHundredFiftyBytesAndASubdirectory) {
  const std::vector<std::string> lines = List("C:\\AREA");
  ASSERT_EQ(lines.size(), 3u + 6u + 2u) << test::ReadFile(dir_ / "dir.txt");
  EXPECT_EQ(lines[0], " Volume in drive C has no label");
  EXPECT_EQ(lines[1], " Directory of C:\\AREA");
  EXPECT_EQ(lines[2], "");
  // The dot entries first, then the names in byte order.
  const char* names[] = {".", "..", "EMPTY", "SUB", "a", "zz"};
  const char* exts[] = {"", "", "TXT", "", "dat", "bin"};
  const char* sizes[] = {"<DIR>", "<DIR>", "0", "<DIR>", "100", "250"};
  for (int i = 0; i < 6; ++i) {
    const std::string& line = lines[3 + i];
    SCOPED_TRACE(line);
    ASSERT_GE(line.size(), 38u);
    EXPECT_EQ(line.substr(0, 8), test::Pad(names[i], 8));
    EXPECT_EQ(line.substr(9, 3), test::Pad(exts[i], 3));
    const std::string size = sizes[i];
    if (size == "<DIR>") {
      EXPECT_EQ(line.substr(13, 5), "<DIR>");  // column 14
    } else {
      EXPECT_EQ(line.substr(12, 10), std::string(10 - size.size(), ' ') + size);  // ends in column 22
      EXPECT_NE(line[13], '<');
    }
    EXPECT_EQ(line[25], '-');  // column 26
    if (i >= 2) {
      EXPECT_EQ(line.substr(23, 8), DateOf(kWhen));
    }
  }
  EXPECT_EQ(lines[9], "        3 file(s)            350 bytes");
  EXPECT_EQ(lines[10].substr(0, 17), "        3 dir(s) ");
  EXPECT_NE(lines[10].find(" bytes free"), std::string::npos);

  const AreaCounts counted = CountListing(dir_ / "dir.txt");
  EXPECT_EQ(counted.files, 3);
  EXPECT_EQ(counted.bytes, 350);
}

TEST_F(DirListingTest, LongAndOddNamesStayOneFieldEach) {
  test::WriteFile(dir_ / "Area/a very long name, with a comma.text", std::string(5, 'x'));
  test::WriteFile(dir_ / "Area/\"quoted\"", std::string(6, 'x'));
  const std::vector<std::string> lines = List("C:\\Area");
  bool seen = false;
  for (const std::string& line : lines)
    if (line.find("a very long name_ with a comma.text") != std::string::npos) {
      seen = true;
      EXPECT_EQ(line.substr(0, 13), "a very l tex ");
      EXPECT_EQ(line.substr(12, 10), "         5");
    }
  EXPECT_TRUE(seen) << test::ReadFile(dir_ / "dir.txt");
  const AreaCounts counted = CountListing(dir_ / "dir.txt");
  EXPECT_EQ(counted.files, 5);
  EXPECT_EQ(counted.bytes, 361);
}

TEST_F(DirListingTest, SizeOfTenGigabytesInColumnsNineToTwentyTwo) {
  const int fd = ::open((dir_ / "Area/DISC.ISO").c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, 10737418240LL), 0);  // sparse: no blocks are written
  ::close(fd);
  const std::vector<std::string> lines = List("C:\\Area");
  bool seen = false;
  for (const std::string& line : lines)
    if (line.compare(0, 8, "DISC    ") == 0) {
      seen = true;
      EXPECT_EQ(line.substr(8, 14), "00010737418240");
      EXPECT_EQ(line[25], '-');
      EXPECT_EQ(line.substr(line.size() - 9), " DISC.ISO");
    }
  EXPECT_TRUE(seen) << test::ReadFile(dir_ / "dir.txt");
  const AreaCounts counted = CountListing(dir_ / "dir.txt");
  EXPECT_EQ(counted.files, 4);
  EXPECT_EQ(counted.bytes, 10737418240LL + 350);
}

TEST_F(DirListingTest, MissingDirectoryGivesTheHeaderAndFileNotFound) {
  EXPECT_EQ(List("C:\\NOWHERE"), (std::vector<std::string>{" Volume in drive C has no label",
                                                            " Directory of C:\\NOWHERE", "", "File not found"}));
  EXPECT_EQ(List("Q:\\CDROM").back(), "File not found");  // an unmapped drive
  EXPECT_EQ(CountListing(dir_ / "dir.txt").files, 0);
}

TEST_F(DirListingTest, EmptyPathListsTheWorkingDirectory) {
  test::InDirectory here(dir_ / "Area");
  const std::vector<std::string> lines = List("");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1].substr(0, 15), " Directory of /");
  EXPECT_EQ(lines[1].substr(lines[1].size() - 5), "/Area");
  const AreaCounts counted = CountListing(dir_ / "dir.txt");
  EXPECT_EQ(counted.files, 3);
  EXPECT_EQ(counted.bytes, 350);
}

// The header names the directory, but is never read as a file's line: not
// with a "-" where a file's date has its first "-" (as in "C:\\TRIBBS\\CD-ROM"
// or "/tmp/kavtest-..."), and not split or quoted by a comma and a quote.
TEST_F(DirListingTest, HeaderNeverCountsAsAFile) {
  for (const std::string name : {"ABCDEFGHI-J", "A,\"B", "x,-,\"-\"", "A\x1a" "B"}) {
    SCOPED_TRACE(name);
    test::MakeDir(dir_ / name);
    for (const char* file : {"a.dat", "b.dat", "c.dat"}) test::WriteFile(dir_ / (name + "/" + file), "12345");
    List("C:\\" + name);
    EXPECT_EQ(CountListing(dir_ / "dir.txt").files, 3) << test::ReadFile(dir_ / "dir.txt");
    EXPECT_EQ(CountListing(dir_ / "dir.txt").bytes, 15);
    List(dir_ / name);
    EXPECT_EQ(CountListing(dir_ / "dir.txt").files, 3) << test::ReadFile(dir_ / "dir.txt");
  }
  EXPECT_EQ(List("C:\\ABCDEFGHI-J")[1], " Directory of C:\\ABCDEFGHI_J");
  EXPECT_EQ(List("C:\\A,\"B")[1], " Directory of C:\\A__B");
}

TEST_F(DirListingTest, ThroughTheDriveMapAndWithoutCase) {
  map_.AddLine("D:=" + dir_.path());
  List("d:\\area");
  EXPECT_EQ(CountListing(dir_ / "dir.txt").bytes, 350);
  // A wildcard in the last component lists only the files it matches.
  List("D:\\AREA\\*.DAT");
  EXPECT_EQ(CountListing(dir_ / "dir.txt").files, 1);
}

// The programs' temporaries, a live one and one left by a killed run, are
// neither listed nor counted, however the listing is asked for; other names
// that merely begin with a dot are.
TEST_F(DirListingTest, TemporariesAreNeverListedNorCounted) {
  test::WriteFile(dir_ / "Area/.kavren-AbC123.tmp", std::string(255, 't'));  // left over
  test::WriteFile(dir_ / "Area/.kavren-live00.tmp", std::string(16, 't'));
  const int held = ::open((dir_ / "Area/.kavren-live00.tmp").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  test::WriteFile(dir_ / "Area/.hidden", std::string(7, 'h'));
  const struct {
    const char* path;
    int64_t files, bytes;
  } cases[] = {{"C:\\AREA", 4, 357},
               {"C:\\AREA\\*.*", 4, 357},
               {"C:\\AREA\\*.TMP", 0, 0},
               {"C:\\AREA\\.kavren-AbC123.tmp", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::vector<std::string> lines = List(c.path);
    for (size_t i = 3; i < lines.size(); ++i) EXPECT_EQ(lines[i].find("kavren"), std::string::npos) << lines[i];
    const AreaCounts counted = CountListing(dir_ / "dir.txt");
    EXPECT_EQ(counted.files, c.files);
    EXPECT_EQ(counted.bytes, c.bytes);
    if (c.files == 0) {
      EXPECT_EQ(lines.back(), "File not found");
    }
  }
  ::close(held);
}

// A link at the listing's name is replaced by the new listing, as the
// redirection of DOS replaces the file; what it pointed to is untouched.
TEST_F(DirListingTest, ALinkAtTheListingsNameIsReplacedAndItsTargetKept) {
  test::WriteFile(dir_ / "kept.txt", "the sysop's notes");
  for (const std::string& target : {dir_ / "kept.txt", dir_ / "nowhere.txt", dir_ / "Area"}) {
    SCOPED_TRACE(target);
    ::unlink((dir_ / "dir.txt").c_str());
    ASSERT_EQ(::symlink(target.c_str(), (dir_ / "dir.txt").c_str()), 0);
    List("C:\\AREA");
    struct stat st;
    ASSERT_EQ(::lstat((dir_ / "dir.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(CountListing(dir_ / "dir.txt").bytes, 350);
  }
  EXPECT_EQ(test::ReadFile(dir_ / "kept.txt"), "the sysop's notes");
  EXPECT_FALSE(test::Exists(dir_ / "nowhere.txt"));
  EXPECT_EQ(test::EntryNames(dir_ / "Area"), (std::vector<std::string>{"EMPTY.TXT", "SUB", "a.dat", "zz.bin"}));
}

// The listing is what the count takes for the area's files: an entry or a
// listed path that cannot be examined is the failure, never a file left
// out or a directory taken for missing. A dangling link is no file and is
// left out.
TEST_F(DirListingTest, WhatCannotBeExaminedFailsAndALinkLeadingNowhereIsLeftOut) {
  // A dangling link and a loop of links are left out, listed by name or not.
  ASSERT_EQ(::symlink("nowhere", (dir_ / "Area/gone.lnk").c_str()), 0);
  ASSERT_EQ(::symlink("loop.lnk", (dir_ / "Area/loop.lnk").c_str()), 0);
  List("C:\\AREA");
  EXPECT_EQ(CountListing(dir_ / "dir.txt").files, 3);
  EXPECT_EQ(CountListing(dir_ / "dir.txt").bytes, 350);
  List("C:\\AREA\\LOOP.LNK");
  EXPECT_EQ(CountListing(dir_ / "dir.txt").files, 0);
  ASSERT_EQ(::unlink((dir_ / "Area/loop.lnk").c_str()), 0);

  // Names the system cannot examine at all: past its limit on paths.
  const std::string deep = test::MakeDeepDirectory(dir_.path(), 4090);
  test::WriteFileIn(deep, "util.zip", "zip");
  // The cause quotes the path cut at 200 bytes.
  EXPECT_FAILURE(List(deep), "cannot examine " + deep.substr(0, 200) + "...: File name too long");
}

TEST_F(DirListingTest, ListingFileThatCannotBeCreatedFails) {
  EXPECT_FAILURE(WriteDirectoryListing(dir_ / "Area", map_, dir_ / "nowhere/dir.txt"),
                 "cannot create " + (dir_ / "nowhere/dir.txt") + ": No such file or directory");
}

}  // namespace
}  // namespace kav
