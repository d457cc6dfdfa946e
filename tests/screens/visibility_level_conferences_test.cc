// The level lists' conference rule as one table: for each level L,
// FullAccessLevel F, record MinLevel M, membership need N and
// ShowLockedAreas S, whether a conference is listed. Every row was worked
// out by hand from the rules, and the rows sit on the boundaries (M = L,
// L = F) where an off-by-one shows. The file areas follow the caller's rule
// with no grant (visibility_file_areas_test.cc).
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "screens/visibility_rules.h"

namespace kav::screen {
namespace {

enum class Conf { kIn, kOut };

struct RuleCase {
  const char* s;
  bool n;
  int16_t m;
  float l;
  float f;
  Conf conference;
};

std::ostream& operator<<(std::ostream& os, const RuleCase& c) {
  return os << "S=\"" << c.s << "\" N=" << c.n << " M=" << c.m << " L=" << c.l << " F=" << c.f;
}

constexpr Conf kIn = Conf::kIn, kOut = Conf::kOut;

const RuleCase kCases[] = {
    //  S      N     M      L      F     conference
    // No membership needed: only the levels count.
    {"YES", false, 10, 10, 50, kIn},     // M = L
    {"YES", false, 20, 10, 50, kIn},     // above L, below F
    {"YES", false, 50, 10, 50, kIn},     // M = F
    {"YES", false, 51, 10, 50, kIn},    // M above F
    {"YES", false, 60, 50, 50, kIn},    // L = F keeps the conference
    {"YES", false, 60, 51, 50, kOut},   // L above F drops it
    {"YES", false, 51, 51, 50, kIn},     // L above F, M = L
    {"YES", false, 45, 40, 40, kIn},
    {"NO", false, 10, 20, 50, kIn},      // S plays no part without N
    {"NO", false, 30, 20, 50, kIn},
    {"", false, 30, 20, 50, kIn},
    // Membership needed: only S = "NO" drops it.
    {"YES", true, 10, 20, 50, kIn},
    {"YES", true, 10, 50, 50, kIn},      // L = F
    {"YES", true, 10, 60, 50, kIn},
    {"YES", true, 30, 20, 50, kIn},      // above L, up to F
    {"YES", true, 50, 20, 50, kIn},
    {"YES", true, 60, 20, 50, kIn},     // above F, L below it
    {"YES", true, 60, 51, 50, kOut},
    {"NO", true, 0, 100, 50, kOut},
    {"", true, 10, 20, 50, kIn},        // empty: not "NO", not "YES"
    {"ASK", true, 10, 20, 50, kIn},
    {"YES ", true, 10, 20, 50, kIn},    // a trailing blank is not "YES"
    // Fractional and negative levels compare as numbers.
    {"YES", false, 11, 10.5f, 10, kOut},
    {"YES", false, 10, 10.5f, 10, kIn},
    {"YES", false, 11, 10.5f, 20, kIn},
    {"YES", false, 0, -5, -10, kOut},
    {"YES", false, 0, -1, 0, kIn},
    {"YES", false, -32768, 0, 0, kIn},
    {"YES", false, 32767, 100, 50, kOut},
};

class LevelRulesTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(LevelRulesTest, DecidesTheMessageList) {
  const RuleCase& c = GetParam();
  Settings settings;
  settings.show_locked_areas = c.s;
  settings.full_access_level = c.f;
  ConferenceRecord conference;
  conference.min_level = c.m;
  conference.needs_membership = c.n;
  EXPECT_EQ(LevelSeesConference(conference, c.l, settings), c.conference == kIn);
}

INSTANTIATE_TEST_SUITE_P(Table, LevelRulesTest, ::testing::ValuesIn(kCases));

// The other fields of a record never change the decision.
TEST(LevelRulesFields, OnlyLevelAndMembershipCount) {
  Settings settings;
  settings.show_locked_areas = "YES";
  settings.full_access_level = 50;
  ConferenceRecord conference;
  conference.min_level = 60;
  conference.is_networked = conference.aliases_allowed = true;
  conference.high_message = -1;
  EXPECT_TRUE(LevelSeesConference(conference, 20, settings));
}

}  // namespace
}  // namespace kav::screen
