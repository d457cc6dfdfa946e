// The warning line and the texts it quotes, the warning the reading of
// USERS.SUP gives (a caller whose block begins beyond its end), and the
// warnings for typos in the items that hold a word.
#include "common/warning.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/access_slice.h"
#include "common/word_items.h"
#include "support/flags.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

TEST(Warn, WritesOneLineNamedAfterTheProgram) {
  SetWarningProgram("krlv");
  testing::internal::CaptureStderr();
  Warn("MCONF.DAT is missing");
  Warn("second");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "krlv: warning: MCONF.DAT is missing\nkrlv: warning: second\n");
  SetWarningProgram("kavren");
}

TEST(Warn, IsKeptByACaptureInsteadOfWritten) {
  testing::internal::CaptureStderr();
  {
    const WarningCapture capture;
    Warn("one");
    Warn("two");
    EXPECT_EQ(capture.texts(), (std::vector<std::string>{"one", "two"}));
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Which texts of the three word items each run warns about, and how it
// says it reads them. The words themselves, in any case, and an empty item
// pass in silence.
TEST(WordItemTypos, NameTheItemTheTextAndHowTheRunReadsIt) {
  Settings good;
  good.local_logon = "ask";
  good.cd_dir_listing = "Yes";
  good.show_locked_areas = "NO";
  const struct {
    const char* what;
    std::string Settings::*item;
    std::string text;
    WordItemUse use;
    std::vector<std::string> warnings;
  } cases[] = {
      {"the good words", &Settings::local_logon, "ask", WordItemUse::kAny, {}},
      {"another good word", &Settings::local_logon, "yes", WordItemUse::kCallerRun, {}},
      {"an empty item", &Settings::cd_dir_listing, "", WordItemUse::kAny, {}},
      {"CdDirListing YSE", &Settings::cd_dir_listing, "YSE", WordItemUse::kUpdateRun,
       {"KAVREN.CFG item 9 (CdDirListing) is \"YSE\", read as NO"}},
      {"CdDirListing YSE in a caller run", &Settings::cd_dir_listing, "YSE", WordItemUse::kCallerRun, {}},
      {"LocalLogon N0", &Settings::local_logon, "N0", WordItemUse::kCallerRun,
       {"KAVREN.CFG item 5 (LocalLogon) is \"N0\", read as YES"}},
      {"LocalLogon N0 in krlv", &Settings::local_logon, "N0", WordItemUse::kLevelRun, {}},
      {"ShowLockedAreas in a caller run", &Settings::show_locked_areas, "YE", WordItemUse::kCallerRun,
       {"KAVREN.CFG item 10 (ShowLockedAreas) is \"YE\", read as NO"}},
      {"ShowLockedAreas in krlv", &Settings::show_locked_areas, "YE", WordItemUse::kLevelRun,
       {"KAVREN.CFG item 10 (ShowLockedAreas) is \"YE\", read as NO for the file areas and as YES for the "
        "message conferences"}},
      {"a long text", &Settings::cd_dir_listing, std::string(300, 'y'), WordItemUse::kUpdateRun,
       {"KAVREN.CFG item 9 (CdDirListing) is \"" + std::string(200, 'y') + "...\", read as NO"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Settings settings = good;
    settings.*(c.item) = c.text;
    const WarningCapture capture;
    WarnAboutWordItems(settings, c.use);
    EXPECT_EQ(capture.texts(), c.warnings);
  }
}

// Every typo at once, in item order, for krcheck.
TEST(WordItemTypos, AnyUseFindsAllThreeInOrder) {
  Settings settings;
  settings.local_logon = "AKS";
  settings.cd_dir_listing = "Y";
  settings.show_locked_areas = "N";
  std::vector<int> numbers;
  for (const WordItemTypo& typo : FindWordItemTypos(settings, WordItemUse::kAny)) numbers.push_back(typo.number);
  EXPECT_EQ(numbers, (std::vector<int>{5, 9, 10}));
}

// USERS.SUP with room for `blocks` users of 2 conferences and 3 areas (13
// words each), every word set.
struct BeyondCase {
  const char* name;
  float user;
  double blocks;
  uint64_t conferences, areas;
  std::string warning;  // "" for none
};

const BeyondCase kBeyondCases[] = {
    {"Within", 2, 2, 2, 3, ""},
    {"BlockCutShortByTheEnd", 3, 2.5, 2, 3, ""},
    {"JustBeyond", 3, 2, 2, 3, "the caller's user number 3 lies beyond the end of USERS.SUP (PATH holds 2 users)"},
    {"EmptyFile", 1, 0, 2, 3, "the caller's user number 1 lies beyond the end of USERS.SUP (PATH holds 0 users)"},
    {"OneUser", 7, 1, 2, 3, "the caller's user number 7 lies beyond the end of USERS.SUP (PATH holds 1 user)"},
    {"NoConferencesNoAreas", 7, 0, 0, 0, ""},  // no flag to miss
};

class BeyondUsersSup : public testing::TestWithParam<BeyondCase> {};

TEST_P(BeyondUsersSup, IsWarnedOfOnceAndGivesNoFlags) {
  const BeyondCase& c = GetParam();
  test::TempDir dir;
  const std::string path = dir / "USERS.SUP";
  test::WriteFile(path, std::string(static_cast<size_t>(c.blocks * 26), '\x01'));
  const WarningCapture warnings;
  const UserAccessSlice slice = LoadUserAccessSlice(path, c.user, c.conferences, c.areas);
  if (c.warning.empty()) {
    EXPECT_THAT(warnings.texts(), testing::IsEmpty());
    return;
  }
  std::string expected = c.warning;
  expected.replace(expected.find("PATH"), 4, path);
  EXPECT_EQ(warnings.texts(),
            std::vector<std::string>{expected + "; the caller has no membership or area flags"});
  EXPECT_EQ(test::FlagsOf(slice.membership), std::vector<bool>(c.conferences, false));
  EXPECT_EQ(test::FlagsOf(slice.granted), std::vector<bool>(c.areas, false));
}

INSTANTIATE_TEST_SUITE_P(Users, BeyondUsersSup, testing::ValuesIn(kBeyondCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kav
