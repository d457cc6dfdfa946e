// Which conferences a caller's message list holds, as a table of cases.
#include "screens/visibility_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace kav::screen {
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

}  // namespace
}  // namespace kav::screen
