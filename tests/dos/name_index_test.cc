// The case-insensitive lookup through one name index per directory: the
// rule (the exact name, else the first equal name in byte order, else the
// name as written) and an index kept true by what the run itself creates and
// removes.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dos/del_command.h"
#include "dos/name_index.h"
#include "dos/path_lookup.h"
#include "host/console.h"
#include "host/file_ops.h"
#include "host/output_file.h"
#include "support/captured_console.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

using test::TempDir;
using test::WriteFile;

TEST(NameIndex, FindsAsMatchNameDoes) {
  const std::vector<std::string> names = {"util.lst", "UTIL.LST", "Util.Lst", "new.lst", "README"};
  const NameIndex index(names);
  const struct {
    std::string wanted, found;
  } cases[] = {
      {"Util.Lst", "Util.Lst"},  // the exact name first
      {"UTIL.lst", "UTIL.LST"},  // else the first in byte order: 'U' < 'u'
      {"NEW.LST", "new.lst"},
      {"readme", "README"},
      {"gone.lst", "gone.lst"},  // no match: as written
  };
  for (const auto& c : cases) {
    EXPECT_EQ(index.Find(c.wanted), c.found) << c.wanted;
    EXPECT_EQ(index.Find(c.wanted), MatchName(names, c.wanted)) << c.wanted;
  }
}

TEST(NameIndex, AddsAndRemovesKeepTheFirstInByteOrder) {
  NameIndex index({"b.lst"});
  index.Add("B.LST");
  EXPECT_EQ(index.Find("b.LST"), "B.LST");
  index.Add("B.LST");  // twice is once
  index.Remove("B.LST");
  EXPECT_EQ(index.Find("b.LST"), "b.lst");
  index.Remove("b.lst");
  EXPECT_EQ(index.Find("b.LST"), "b.LST");
}

// Past many additions (the table grows) and removals (their entries stay
// as marks), every name is still found by the rule.
TEST(NameIndex, ManyAddsAndRemovesKeepTheRule) {
  NameIndex index(std::vector<std::string>{"seed"});
  for (int n = 0; n < 5000; ++n) index.Add("List" + std::to_string(n) + ".LST");
  for (int n = 0; n < 5000; n += 2) index.Remove("List" + std::to_string(n) + ".LST");
  for (int n = 0; n < 5000; n += 4) index.Add("list" + std::to_string(n) + ".lst");
  for (int n : {0, 1, 2, 3, 4, 4998, 4999}) {
    const std::string wanted = "LIST" + std::to_string(n) + ".LST";
    const std::string found = n % 4 == 0   ? "list" + std::to_string(n) + ".lst"
                              : n % 2 == 1 ? "List" + std::to_string(n) + ".LST"
                                           : wanted;
    EXPECT_EQ(index.Find(wanted), found) << n;
  }
  EXPECT_EQ(index.Find("SEED"), "seed");
}

// Files the run makes or deletes after a directory was read are found, or
// no longer found, by later lookups in that directory.
TEST(PathLookup, TheIndexFollowsWhatTheRunCreatesAndRemoves) {
  TempDir dir;
  test::MakeDir(dir / "lists");
  WriteFile(dir / "lists/a1.lst", "");
  const std::string base = dir.path() + "/";
  EXPECT_EQ(ResolvePath(base + "LISTS\\A1.LST", {}), base + "lists/a1.lst");  // the index is read here

  EnsureFileExists(dir / "lists/NEW.LST");
  EXPECT_EQ(ResolvePath(base + "LISTS\\new.lst", {}), base + "lists/NEW.LST");
  OutputFile(dir / "lists/Made.Lst").Close();
  EXPECT_EQ(ResolvePath(base + "lists\\MADE.LST", {}), base + "lists/Made.Lst");

  test::CapturedConsole console;
  DeleteFiles(base + "lists\\a1.*", {}, console.console);
  EXPECT_EQ(ResolvePath(base + "LISTS\\A1.LST", {}), base + "lists/A1.LST");
  RemoveQuietly(dir / "lists/NEW.LST");
  EXPECT_EQ(ResolvePath(base + "LISTS\\new.lst", {}), base + "lists/new.lst");
}

// A directory changed by someone else since it was read is read again.
TEST(PathLookup, ADirectoryChangedElsewhereIsReadAgain) {
  TempDir dir;
  const std::string base = dir.path() + "/";
  EXPECT_EQ(ResolvePath(base + "LATE.LST", {}), base + "LATE.LST");
  std::filesystem::rename(dir.path(), dir.path() + ".old");  // a new directory at the same path
  test::MakeDir(dir.path());
  WriteFile(dir / "late.lst", "");
  EXPECT_EQ(ResolvePath(base + "LATE.LST", {}), base + "late.lst");
  std::filesystem::remove_all(dir.path() + ".old");
}

}  // namespace
}  // namespace kav
