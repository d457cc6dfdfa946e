// The lists' names against the deletion patterns, matched as DEL matches
// them: each program's deletion takes its own lists, and kavren's leaves
// krlv's level lists alone while krlv's takes kavren's too.
#include <gtest/gtest.h>

#include <string>

#include "common/list_names.h"
#include "dos/wildcard.h"

namespace kav {
namespace {

TEST(ListNames, EachDeletionTakesTheListsItShould) {
  struct Case {
    std::string name;
    bool kavren_deletes;  // by its pattern of the same prefix
    bool krlv_deletes;
  };
  for (const auto prefix : {kMessageListPrefix, kFileListPrefix}) {
    SCOPED_TRACE(std::string(prefix));
    const Case cases[] = {
        {CallerListName(prefix), true, true},
        {LevelListName(prefix, "20"), false, true},
        {LevelListName(prefix, "-5.5"), false, true},
        {std::string(prefix) + "all.bak", true, true},
        {std::string(prefix) + "notes.txt", false, true},
        {"all" + std::string(kListExtension), false, false},
    };
    for (const Case& c : cases) {
      EXPECT_EQ(WildcardMatch(CallerDeletionPattern(prefix), c.name), c.kavren_deletes) << c.name;
      EXPECT_EQ(WildcardMatch(LevelDeletionPattern(prefix), c.name), c.krlv_deletes) << c.name;
    }
  }
}

TEST(ListNames, AreTheNamesTheBoardLinksTo) {
  EXPECT_EQ(CallerListName(kMessageListPrefix), "msgall.ans");
  EXPECT_EQ(CallerListName(kFileListPrefix), "dirsall.ans");
  EXPECT_EQ(LevelListName(kMessageListPrefix, "20"), "msg20.ans");
  EXPECT_EQ(LevelListName(kFileListPrefix, "10.5"), "dirs10.5.ans");
  EXPECT_EQ(CallerDeletionPattern(kFileListPrefix), "dirsall.*");
  EXPECT_EQ(LevelDeletionPattern(kMessageListPrefix), "msg*.*");
}

}  // namespace
}  // namespace kav
