// DEL carried out in-process: the DOS wildcard match, and deleting from a
// real directory (regular files only, never directories) with DOS's
// messages on a plain console.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "dos/del_command.h"
#include "dos/wildcard.h"
#include "support/ansi_bytes.h"
#include "support/captured_console.h"
#include "support/deep_directory.h"
#include "support/in_directory.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

struct WildcardCase {
  const char* pattern;
  const char* name;
  bool match;
};

class WildcardTest : public testing::TestWithParam<WildcardCase> {};

TEST_P(WildcardTest, MatchesBaseAndExtensionWithoutCase) {
  const WildcardCase& c = GetParam();
  EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " ~ " << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, WildcardTest,
    testing::Values(
        WildcardCase{"msgall.*", "msgall.ans", true}, WildcardCase{"msgall.*", "MSGALL.ASC", true},
        WildcardCase{"msgall.*", "msgall", true}, WildcardCase{"msgall.*", "msgall.", true},
        WildcardCase{"msgall.*", "msgall10.ans", false}, WildcardCase{"msgall.*", "xmsgall.ans", false},
        WildcardCase{"msgall.*", "msgall.ans.bak", false}, WildcardCase{"MSGALL.*", "msgall.ans", true},
        WildcardCase{"msg*.*", "msg10.ans", true}, WildcardCase{"msg*.*", "MSGALL.ANS", true},
        WildcardCase{"msg*.*", "msg", true}, WildcardCase{"msg*.*", "msg.ans", true},
        WildcardCase{"msg*.*", "amsg.ans", false}, WildcardCase{"msg*.*", "dirs10.ans", false},
        WildcardCase{"dirs*.*", "dirsall.ans", true}, WildcardCase{"dirs*.*", "DIRS10.ANS", true},
        WildcardCase{"dirs*.*", "dir.txt", false}, WildcardCase{"dirs*.*", "dirs", true},
        WildcardCase{"*.*", "README", true}, WildcardCase{"*.*", "a.b.c", true}, WildcardCase{"*.*", ".profile", true},
        WildcardCase{"*.*", "x.", true},
        // `*` stays within the base name or the extension.
        WildcardCase{"*", "README", true}, WildcardCase{"*", "readme.txt", false},
        WildcardCase{"*.ans", "x.ans", true}, WildcardCase{"*.ans", "x.ansi", false}, WildcardCase{"*.ans", "x", false},
        WildcardCase{"m*l.*", "msgall.ans", true}, WildcardCase{"m*l.*", "msgalx.ans", false},
        WildcardCase{"?", "a", true}, WildcardCase{"?", "ab", false}, WildcardCase{"?", "a.txt", false},
        WildcardCase{"?.*", "a.txt", true}, WildcardCase{"msgall.an?", "msgall.ans", true},
        WildcardCase{"msgall.an?", "msgall.an", false}, WildcardCase{"msg???.ans", "msgall.ans", true},
        WildcardCase{"msg???.ans", "msg10.ans", false}, WildcardCase{"krwait.txt", "KRWAIT.TXT", true},
        WildcardCase{"krwait.txt", "krwait.txt.1", false}, WildcardCase{"", "x", false}));

class DelTest : public testing::Test {
 protected:
  DelTest() {
    test::MakeDir(dir_ / "Screens/msgall.dir");
    for (const char* name : {"msgall.ans", "MSGALL.ASC", "msgall", "dirsall.ans", "msg10.ans", "msgall.dir/msgall.ans"})
      test::WriteFile(dir_ / ("Screens/" + std::string(name)), "x");
  }
  std::string Screens(const char* name) const { return dir_ / ("Screens/" + std::string(name)); }

  test::TempDir dir_;
  DriveMap map_;
  test::CapturedConsole console_;
};

TEST_F(DelTest, DeletesMatchingRegularFilesOnly) {
  DeleteFiles(dir_.path() + "\\SCREENS\\msgall.*", map_, console_.console);
  EXPECT_EQ(console_.out(), "");
  EXPECT_FALSE(test::Exists(Screens("msgall.ans")));
  EXPECT_FALSE(test::Exists(Screens("MSGALL.ASC")));
  EXPECT_FALSE(test::Exists(Screens("msgall")));
  EXPECT_TRUE(test::Exists(Screens("dirsall.ans")));
  EXPECT_TRUE(test::Exists(Screens("msg10.ans")));
  // The matching directory and what it holds stay.
  EXPECT_TRUE(test::Exists(Screens("msgall.dir/msgall.ans")));
}

TEST_F(DelTest, NothingLeftToMatchIsFileNotFound) {
  DeleteFiles(dir_.path() + "\\Screens\\msgall.*", map_, console_.console);
  console_.sink.Clear();
  DeleteFiles(dir_.path() + "\\Screens\\msgall.*", map_, console_.console);
  EXPECT_EQ(console_.out(), "File not found\n");
  DeleteFiles(dir_.path() + "\\Screens\\msgall.dir", map_, console_.console);
  EXPECT_EQ(console_.out(), "File not found\nFile not found\n");
  EXPECT_TRUE(test::Exists(Screens("msgall.dir")));
}

TEST_F(DelTest, MissingDirectoryIsPathNotFound) {
  DeleteFiles(dir_.path() + "\\NOWHERE\\msgall.*", map_, console_.console);
  EXPECT_EQ(console_.out(), "Path not found\n");
  console_.sink.Clear();
  DeleteFiles("Q:\\SCREENS\\msgall.*", map_, console_.console);  // an unmapped drive
  EXPECT_EQ(console_.out(), "Path not found\n");
}

TEST_F(DelTest, ThroughTheDriveMap) {
  map_.AddLine("S:=" + dir_.path() + "/Screens");
  DeleteFiles("s:\\MSG*.*", map_, console_.console);
  EXPECT_EQ(console_.out(), "");
  EXPECT_FALSE(test::Exists(Screens("msg10.ans")));
  EXPECT_FALSE(test::Exists(Screens("msgall.ans")));
  EXPECT_TRUE(test::Exists(Screens("dirsall.ans")));
  DeleteFiles("S:DIRS*.*", map_, console_.console);
  EXPECT_FALSE(test::Exists(Screens("dirsall.ans")));
}

TEST_F(DelTest, BarePatternIsInTheWorkingDirectory) {
  test::WriteFile(dir_ / "krwait.txt", "old");
  test::WriteFile(dir_ / "krwait.txt.keep", "keep");
  test::InDirectory here(dir_.path());
  DeleteFiles("KRWAIT.TXT", map_, console_.console);
  EXPECT_EQ(console_.out(), "");
  EXPECT_FALSE(test::Exists(dir_ / "krwait.txt"));
  EXPECT_TRUE(test::Exists(dir_ / "krwait.txt.keep"));
}

// A symbolic link is removed as a link; what it points to stays.
TEST_F(DelTest, LinksAreRemovedNotFollowed) {
  test::WriteFile(dir_ / "target.ans", "keep");
  ASSERT_EQ(::symlink((dir_ / "target.ans").c_str(), Screens("msgall.lnk").c_str()), 0);
  ASSERT_EQ(::symlink((dir_ / "Screens/msgall.dir").c_str(), Screens("msgall.dln").c_str()), 0);
  DeleteFiles(Screens("msgall.*"), map_, console_.console);
  EXPECT_FALSE(test::Exists(Screens("msgall.lnk")));
  EXPECT_EQ(test::ReadFile(dir_ / "target.ans"), "keep");
  EXPECT_TRUE(test::Exists(Screens("msgall.dln")));  // a link to a directory is no file
  EXPECT_TRUE(test::Exists(Screens("msgall.dir/msgall.ans")));
}

// A matching name that cannot be examined is no "File not found": it
// matched, and DEL cannot delete it. Names past the system's limit on
// paths cannot be examined by anyone.
TEST_F(DelTest, AMatchThatCannotBeExaminedIsAccessDenied) {
  const std::string deep = test::MakeDeepDirectory(dir_.path(), 4090);
  test::WriteFileIn(deep, "msgall.ans", "x");
  DeleteFiles(deep + "\\msgall.*", map_, console_.console);
  EXPECT_EQ(console_.out(), "Access denied\n");
  DeleteFiles(deep + "\\dirsall.*", map_, console_.console);
  EXPECT_EQ(console_.out(), "Access denied\nFile not found\n");
}

// Each kind of entry a pattern can match: the entry at the name is what
// goes or stays; a link goes unless it stands for a directory.
TEST_F(DelTest, EachKindOfEntryGoesOrStays) {
  const std::string fifo = dir_ / "target.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo(Screens("msgall.pip").c_str(), 0644), 0);
  const struct {
    const char* name;
    std::string link_to;  // empty: no link
    bool removed;
  } cases[] = {
      {"msgall.ans", "", true},  // a regular file (made by the fixture)
      {"msgall.pip", "", false},  // a FIFO
      {"msgall.dir", "", false},  // a directory
      {"msgall.gon", dir_ / "nothing.ans", true},  // a dangling link
      {"msgall.lfi", fifo, true},  // a link to a FIFO
      {"msgall.lop", Screens("msgall.lop"), true},  // a link to itself
      {"msgall.ldi", dir_ / "Screens/msgall.dir", false},  // a link to a directory
  };
  for (const auto& c : cases) {
    if (c.link_to.empty()) continue;
    ASSERT_EQ(::symlink(c.link_to.c_str(), Screens(c.name).c_str()), 0) << c.name;
  }
  DeleteFiles(Screens("msgall.*"), map_, console_.console);
  EXPECT_EQ(console_.out(), "");
  for (const auto& c : cases) {
    struct stat st;
    EXPECT_EQ(::lstat(Screens(c.name).c_str(), &st) != 0, c.removed) << c.name;
  }
  EXPECT_TRUE(test::Exists(fifo));
}

// What DEL leaves that the pattern matches, for a run that names a file it
// has just deleted: nothing when it matched nothing or removed every match;
// something when a match is a directory, a link to one, or cannot go.
TEST_F(DelTest, TellsWhetherAnyMatchIsLeft) {
  ASSERT_EQ(::symlink((dir_ / "Screens/msgall.dir").c_str(), Screens("dirs.dln").c_str()), 0);
  struct Case {
    const char* pattern;
    bool none_left;
  } cases[] = {
      {"msg10.*", true},     // removed
      {"nothing.*", true},   // nothing matched: "File not found"
      {"msgall.*", false},   // msgall.dir is a directory and stays
      {"dirs*.*", false},    // dirs.dln is a link to a directory and stays
  };
  for (const Case& c : cases)
    EXPECT_EQ(DeleteFiles(Screens(c.pattern), map_, console_.console), c.none_left) << c.pattern;
  EXPECT_TRUE(DeleteFiles(dir_ / "NOWHERE/x.*", map_, console_.console));  // no directory, nothing in it
  EXPECT_EQ(console_.out(), "File not found\nPath not found\n");
}

// The same pattern in a directory resolved before gives the same outcome.
TEST_F(DelTest, InADirectoryResolvedBefore) {
  EXPECT_FALSE(DeleteMatching(Screens(""), "MSGALL.*", console_.console));
  EXPECT_FALSE(test::Exists(Screens("msgall.ans")));
  EXPECT_FALSE(test::Exists(Screens("MSGALL.ASC")));
  EXPECT_TRUE(test::Exists(Screens("msgall.dir/msgall.ans")));
  EXPECT_TRUE(DeleteMatching(Screens(""), "dirsall.ans", console_.console));
  EXPECT_FALSE(test::Exists(Screens("dirsall.ans")));
  EXPECT_EQ(console_.out(), "");
}

TEST_F(DelTest, PlainConsoleHoldsNoEscapeByte) {
  DeleteFiles(Screens("msgall.*"), map_, console_.console);
  DeleteFiles(Screens("msgall.*"), map_, console_.console);
  DeleteFiles(dir_ / "nowhere/x.*", map_, console_.console);
  EXPECT_EQ(console_.out(), "File not found\nPath not found\n");
  EXPECT_EQ(console_.out().find(test::kEsc), std::string::npos);
}

}  // namespace
}  // namespace kav
