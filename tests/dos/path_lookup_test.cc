// Turning the board's DOS path texts into host paths: the lookup without
// case in a directory whose names differ in case from the rules' names, the
// drive map, and the drive and device map lines themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/drive_map.h"
#include "dos/path_lookup.h"
#include "host/failure.h"
#include "host/record_file.h"
#include "support/expect_failure.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

// Two value tables drive MatchName and DriveMap::AddLine through parameterized tests, each case
// standing alone. ResolvePath runs instead against a real temporary directory, because its answers
// depend on which names exist on disk. The fixture fills that directory and maps two drives onto
// it before each test, so drive paths and plain host paths can be checked against the same files.
// The last tests query a DriveMap directly, without touching the disk.
struct MatchCase {
  std::vector<std::string> names;
  std::string wanted;
  std::string found;
};

class MatchNameTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchNameTest, ExactNameElseFirstInByteOrder) {
  EXPECT_EQ(MatchName(GetParam().names, GetParam().wanted), GetParam().found);
}

// Equal apart from case and deliberately not in byte order: the expected fallback, "MCONF.DAT",
// stands last, so a lookup that took the first equal element would fail.
const std::vector<std::string> kThree = {"mconf.dat", "Mconf.Dat", "MCONF.DAT"};

INSTANTIATE_TEST_SUITE_P(
    Names, MatchNameTest,
    testing::Values(MatchCase{kThree, "mconf.dat", "mconf.dat"}, MatchCase{kThree, "MCONF.DAT", "MCONF.DAT"},
                    MatchCase{kThree, "Mconf.Dat", "Mconf.Dat"},
                    // Not among them as written: "MCONF.DAT" < "Mconf.Dat" < "mconf.dat".
                    MatchCase{kThree, "mConf.dat", "MCONF.DAT"},
                    MatchCase{{"mconf.dat", "Mconf.Dat"}, "MCONF.DAT", "Mconf.Dat"},
                    MatchCase{{"users.sup"}, "USERS.SUP", "users.sup"},
                    MatchCase{{"farea.dat"}, "MCONF.DAT", "MCONF.DAT"}, MatchCase{{}, "x", "x"},
                    // Only ASCII letters are compared without case.
                    MatchCase{{"\xc3\xa4.dat"}, "\xc3\x84.dat", "\xc3\x84.dat"},
                    MatchCase{{"a_b"}, "A-B", "A-B"}, MatchCase{{"mconf.da"}, "MCONF.DAT", "MCONF.DAT"}));

// A data directory of the board whose names differ in case from the names
// the rules write.
class ResolvePathTest : public testing::Test {
 protected:
  ResolvePathTest() {
    test::MakeDir(dir_ / "Data");
    // Each file holds its own name, so reading a resolved path back tells which spelling was
    // opened. Three of the names differ only in case, which needs a case-sensitive file system.
    for (const char* name : {"MCONF.DAT", "mconf.dat", "Mconf.Dat", "farea.dat", "Users.Sup"})
      test::WriteFile(dir_ / ("Data/" + std::string(name)), name);
    map_.AddLine("C:=" + dir_.path());
    // The trailing slash is deliberate: joined to the rest of a path it may leave a doubled
    // separator, so the D: checks compare file contents, not path text.
    map_.AddLine("D:=" + dir_.path() + "/Data/");
  }

  std::string Resolve(const std::string& dos_path) const { return ResolvePath(dos_path, map_); }

  test::TempDir dir_;
  DriveMap map_;
};

TEST_F(ResolvePathTest, EachComponentLookedUpWithoutCase) {
  const std::string root = dir_.path();
  EXPECT_EQ(Resolve(root + "\\DATA\\mconf.dat"), root + "/Data/mconf.dat");
  EXPECT_EQ(Resolve(root + "\\DATA\\MCONF.DAT"), root + "/Data/MCONF.DAT");
  // No exact match here, so byte order decides: 'C' (0x43) sorts before 'c' (0x63) in the second
  // place, which puts "MCONF.DAT" ahead of "Mconf.Dat".
  EXPECT_EQ(Resolve(root + "\\data\\MConf.DAT"), root + "/Data/MCONF.DAT");
  EXPECT_EQ(Resolve(root + "\\Data\\FAREA.DAT"), root + "/Data/farea.dat");
  EXPECT_EQ(Resolve(root + "\\Data\\users.sup"), root + "/Data/Users.Sup");
  // A missing file keeps the name as written, so it is created so.
  EXPECT_EQ(Resolve(root + "\\data\\TRIBBS.SYS"), root + "/Data/TRIBBS.SYS");
  // A missing directory is kept as written too, and the components after it still get forward
  // slashes.
  EXPECT_EQ(Resolve(root + "\\NEW\\x.dat"), root + "/NEW/x.dat");
  // "." and ".." stay in the result rather than being collapsed, and the lookup goes on past them:
  // the second "DATA" still becomes "Data".
  EXPECT_EQ(Resolve(root + "/Data\\..\\DATA\\.\\farea.DAT"), root + "/Data/../Data/./farea.dat");
}

TEST_F(ResolvePathTest, DrivesThroughTheMap) {
  const std::string root = dir_.path();
  EXPECT_EQ(Resolve("C:\\DATA\\FAREA.DAT"), root + "/Data/farea.dat");
  EXPECT_EQ(Resolve("c:\\data\\farea.dat"), root + "/Data/farea.dat");
  // Without a backslash after the colon the path still starts at the drive's target; there is no
  // current directory per drive.
  EXPECT_EQ(Resolve("C:DATA\\farea.dat"), root + "/Data/farea.dat");
  // A target that ends in a slash: the same file, whatever the separators.
  EXPECT_EQ(test::ReadFile(Resolve("d:\\users.sup")), "Users.Sup");
  EXPECT_EQ(test::ReadFile(Resolve("D:users.sup")), "Users.Sup");
  EXPECT_EQ(Resolve("C:"), root);
}

TEST_F(ResolvePathTest, UnmappedDriveNamesNoExistingDirectory) {
  // The drive letter stays in the text as an ordinary first component, giving the relative path
  // "E:/DATA/MCONF.DAT".
  const std::string path = Resolve("E:\\DATA\\MCONF.DAT");
  EXPECT_EQ(path.find(dir_.path()), std::string::npos);
  EXPECT_FAILURE(RecordFile(path, RecordFile::Mode::kRead), "cannot open E:/DATA/MCONF.DAT: No such file or directory");
  // The failed open for reading must not leave a file behind.
  EXPECT_FALSE(test::Exists(path));
}

TEST_F(ResolvePathTest, LeadingBackslashIsAbsolute) {
  EXPECT_EQ(Resolve("\\"), "/");
  // The root belongs to the host, so the expectation follows the rule: an existing "/TMP" is the
  // exact name and wins over "/tmp".
  EXPECT_EQ(Resolve("\\TMP"), test::Exists("/TMP") ? "/TMP" : "/tmp");
  EXPECT_EQ(Resolve(""), "");
}

struct MapLineCase {
  std::string line;
  bool accepted;
};

class DriveMapLineTest : public testing::TestWithParam<MapLineCase> {};

TEST_P(DriveMapLineTest, OnlyDrivesAndComDevicesWithATarget) {
  DriveMap map;
  EXPECT_EQ(map.AddLine(GetParam().line), GetParam().accepted) << '"' << GetParam().line << '"';
  // The map starts empty, so an accepted line adds one entry to either drives or devices, and a
  // rejected line must leave both empty.
  EXPECT_EQ(map.drives.size() + map.devices.size(), GetParam().accepted ? 1u : 0u);
}

// Blanks around the name, the "=" and the target are tolerated, but the colon, a number after COM
// and a target that is not blank are required.
INSTANTIATE_TEST_SUITE_P(
    Lines, DriveMapLineTest,
    testing::Values(MapLineCase{"C:=/srv/bbs", true}, MapLineCase{"  c: =  /srv/bbs  ", true},
                    MapLineCase{"COM2:=/dev/ttyUSB0", true}, MapLineCase{"com12: = /tmp/modem", true},
                    MapLineCase{"C:=", false}, MapLineCase{"C: =   ", false}, MapLineCase{"C=/srv", false},
                    MapLineCase{"CC:=/srv", false}, MapLineCase{"1:=/srv", false}, MapLineCase{"COM:=/dev/x", false},
                    MapLineCase{"COMX:=/dev/x", false}, MapLineCase{"COM2=/dev/x", false},
                    MapLineCase{"LPT1:=/dev/lp0", false}, MapLineCase{"a comment", false}, MapLineCase{"", false}));

TEST(DriveMap, DrivesInAnyCaseAndTheTargetAsWritten) {
  DriveMap map;
  // Only the first "=" separates, so a later one belongs to the target.
  map.AddLine("c:=/srv/a=b");
  EXPECT_EQ(map.Drive('C'), "/srv/a=b");
  EXPECT_EQ(map.Drive('c'), "/srv/a=b");
  EXPECT_EQ(map.Drive('D'), std::nullopt);
  // A later line for the same drive replaces the earlier one, even when the letter's case differs.
  map.AddLine("C:=/srv/later");
  EXPECT_EQ(map.Drive('c'), "/srv/later");
}

TEST(DriveMap, DevicesMappedOrByDefault) {
  DriveMap map;
  map.AddLine("com2: = /tmp/modem");
  struct Case {
    const char* name;
    std::optional<std::string> path;
  };
  // Unmapped ports count from one and the host's from zero, so COM10: gives ttyS9. Leading zeros
  // are ignored (COM01: is COM1:), while zero itself, a number too large for 32 bits and a name
  // without its colon give no device. COM2: shows that a mapped line wins over the default, which
  // would be ttyS1.
  for (const Case& c : {Case{"COM2:", "/tmp/modem"}, Case{"com2:", "/tmp/modem"}, Case{"COM1:", "/dev/ttyS0"},
                        Case{"COM4:", "/dev/ttyS3"}, Case{"COM10:", "/dev/ttyS9"}, Case{"COM01:", "/dev/ttyS0"},
                        Case{"COM0:", std::nullopt}, Case{"COM00:", std::nullopt}, Case{"COM2", std::nullopt},
                        Case{"LPT1:", std::nullopt}, Case{"COM99999999999:", std::nullopt},
                        Case{"COM-1:", std::nullopt}, Case{"", std::nullopt}})
    EXPECT_EQ(map.Device(c.name), c.path) << c.name;
}

}  // namespace
}  // namespace kav
