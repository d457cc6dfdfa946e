// The DOS path text: the join of a directory and a name, and the drive test, as tables.
#include <gtest/gtest.h>

#include <string>

#include "dos/path_text.h"

namespace kav {
namespace {

TEST(DosPathText, JoinsWithOneBackslashWhateverTheDirectoryEndsIn) {
  struct Case {
    const char* dir;
    const char* name;
    const char* want;
  };
  const Case cases[] = {
      {"C:\\TRIBBS", "MCONF.DAT", "C:\\TRIBBS\\MCONF.DAT"},
      {"C:", "TRIBBS.SYS", "C:\\TRIBBS.SYS"},        // the root of the drive, not its current directory
      {"", "USERS.SUP", "\\USERS.SUP"},             // an empty setting is the root
      {"C:\\TRIBBS\\", "msgall.*", "C:\\TRIBBS\\\\msgall.*"},  // kept as written
      {"SCREENS", "", "SCREENS\\"},                 // the directory as its files are reached
      {"\"C:\\A B\"", "X", "\"C:\\A B\"\\X"},       // quotes are the item read's business
  };
  for (const Case& c : cases) EXPECT_EQ(DosPathIn(c.dir, c.name), c.want) << c.dir << " + " << c.name;
}

TEST(DosPathText, ADriveIsALetterAndAColonAtTheStart) {
  for (const char* yes : {"C:", "c:\\TRIBBS", "Z:x", "a:"}) EXPECT_TRUE(StartsWithDrive(yes)) << yes;
  for (const char* no : {"", "C", ":C", "1:", "CC:", "\\C:", " C:", "COM1:", "\xC4:"})
    EXPECT_FALSE(StartsWithDrive(no)) << no;
}

}  // namespace
}  // namespace kav
