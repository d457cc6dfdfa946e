// Who sees what in a caller's lists, as tables of cases.
#include "kavren/caller_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace kav {
namespace {

struct ConferenceCase {
  const char* name;
  bool needs_membership;
  int16_t min_level;
  bool member;
  float security_level;
  bool listed;
};

void PrintTo(const ConferenceCase& c, std::ostream* os) { *os << c.name; }

class CallerSeesConferenceTest : public testing::TestWithParam<ConferenceCase> {};

TEST_P(CallerSeesConferenceTest, FollowsMembershipThenLevel) {
  const ConferenceCase& c = GetParam();
  ConferenceRecord record;
  record.needs_membership = c.needs_membership;
  record.min_level = c.min_level;
  EXPECT_EQ(CallerSeesConference(record, c.member, c.security_level), c.listed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CallerSeesConferenceTest,
    testing::Values(
        // name                    members  level member caller listed
        ConferenceCase{"OpenBelowLevel", false, 10, false, 20, true},
        ConferenceCase{"OpenAtLevel", false, 20, false, 20, true},
        ConferenceCase{"OpenAboveLevel", false, 21, false, 20, false},
        ConferenceCase{"MembersOnlyNotMember", true, 0, false, 20, false},
        ConferenceCase{"MembersOnlyMember", true, 0, true, 20, true},
        // A member sees the conference whatever its level.
        ConferenceCase{"MemberAboveLevel", false, 90, true, 20, true},
        ConferenceCase{"MembersOnlyMemberAboveLevel", true, 90, true, 20, true},
        // Levels are compared as numbers, fractions and signs included.
        ConferenceCase{"FractionalCallerLevel", false, 20, false, 19.5f, false},
        ConferenceCase{"NegativeMinLevel", false, -5, false, 0, true},
        ConferenceCase{"NegativeCallerLevel", false, 0, false, -1, false}),
    [](const testing::TestParamInfo<ConferenceCase>& info) { return std::string(info.param.name); });

struct AreaCase {
  const char* name;
  bool needs_membership;  // P
  bool granted;           // M
  const char* show_locked;
  int16_t min_level;
  float security_level;
  float full_access_level;
  screen::AreaView view;
};

void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

class CallerAreaViewTest : public testing::TestWithParam<AreaCase> {};

TEST_P(CallerAreaViewTest, FollowsTheFilterAndGreyingRules) {
  const AreaCase& c = GetParam();
  FileAreaRecord record;
  record.needs_membership = c.needs_membership;
  record.min_level = c.min_level;
  Settings settings;
  settings.show_locked_areas = c.show_locked;
  settings.full_access_level = c.full_access_level;
  EXPECT_EQ(CallerAreaView(record, c.granted, c.security_level, settings), c.view);
}

constexpr auto kOut = screen::AreaView::kLeftOut;
constexpr auto kListed = screen::AreaView::kListed;
constexpr auto kGreyed = screen::AreaView::kGreyed;

INSTANTIATE_TEST_SUITE_P(
    Cases, CallerAreaViewTest,
    testing::Values(
        // name                          P      M      show   min  caller full  view
        AreaCase{"OpenAtLevel", false, false, "NO", 20, 20, 50, kListed},
        // Locked areas (a membership the caller lacks) show only with YES.
        AreaCase{"LockedHidden", true, false, "NO", 0, 20, 50, kOut},
        AreaCase{"LockedHiddenUnlessExactlyYes", true, false, "Y", 0, 20, 50, kOut},
        AreaCase{"LockedShownGreyedBelowFull", true, false, "YES", 0, 20, 50, kGreyed},
        AreaCase{"LockedShownPlainAtFull", true, false, "YES", 0, 50, 50, kListed},
        AreaCase{"LockedShownPlainAboveFull", true, false, "YES", 0, 60, 50, kListed},
        // A granted area is never greyed, even above the caller's level.
        AreaCase{"GrantedAtLevel", true, true, "NO", 20, 20, 50, kListed},
        AreaCase{"GrantedAboveLevelUpToFull", true, true, "NO", 40, 20, 50, kListed},
        AreaCase{"GrantedAboveFull", true, true, "YES", 60, 20, 50, kOut},
        // Areas above the caller's level show greyed up to FullAccessLevel.
        AreaCase{"AboveLevelUpToFull", false, false, "NO", 50, 20, 50, kGreyed},
        AreaCase{"AboveLevelAndFull", false, false, "YES", 51, 20, 50, kOut},
        // A caller at or above FullAccessLevel sees no greyed names; an area
        // above both is still left out.
        AreaCase{"CallerAtFullAboveLevel", false, false, "NO", 60, 50, 50, kOut},
        // Locked and above the caller's level, shown: greyed below full.
        AreaCase{"LockedAboveLevelShown", true, false, "YES", 40, 20, 50, kGreyed},
        AreaCase{"LockedAboveFullShown", true, false, "YES", 60, 20, 50, kOut},
        AreaCase{"FractionalLevels", false, false, "NO", 20, 19.5f, 20, kGreyed}),
    [](const testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kav
