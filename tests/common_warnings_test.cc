// The warning line and the texts it quotes, and the one warning the
// reading of USERS.SUP gives: a caller whose block begins beyond its end.
#include "common/warning.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/access_slice.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

// Checks both routes a warning can take: to stderr as a line with the program's name in front, or
// into a WarningCapture as the bare text. The parameterized test uses a capture to see what
// LoadUserAccessSlice reports for a USERS.SUP it has just written. The program name outlives a
// test, so the test that changes it ends by setting "kavren".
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
    // The inner block destroys the capture before stderr is read, so texts written out on
    // destruction would fail the test too.
    const WarningCapture capture;
    Warn("one");
    Warn("two");
    EXPECT_EQ(capture.texts(), (std::vector<std::string>{"one", "two"}));
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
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
  // A block is 13 two-byte words, 26 bytes. With 2.5 blocks the file has 65 bytes, and user 3's
  // block, starting at byte 52, is cut short but not beyond the end; with 2 blocks byte 52 is the
  // end itself.
  test::WriteFile(path, std::string(static_cast<size_t>(c.blocks * 26), '\x01'));
  const WarningCapture warnings;
  const UserAccessSlice slice = LoadUserAccessSlice(path, c.user, c.conferences, c.areas);
  // Flags go unchecked here, as these users may have some set.
  if (c.warning.empty()) {
    EXPECT_THAT(warnings.texts(), testing::IsEmpty());
    return;
  }
  std::string expected = c.warning;
  // The temporary path is known only at run time. A non-empty warning must contain PATH, or
  // replace throws.
  expected.replace(expected.find("PATH"), 4, path);
  EXPECT_EQ(warnings.texts(),
            std::vector<std::string>{expected + "; the caller has no membership or area flags"});
  // Comparing whole vectors checks their lengths as well as the cleared flags.
  EXPECT_EQ(slice.membership, std::vector<bool>(c.conferences, false));
  EXPECT_EQ(slice.granted, std::vector<bool>(c.areas, false));
}

// The names become part of the test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Users, BeyondUsersSup, testing::ValuesIn(kBeyondCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kav
