// The level lists' access and greying rules as one table: for each level L,
// FullAccessLevel F, record MinLevel M, membership need N and
// ShowLockedAreas S, whether a conference is listed and how a file area is
// shown. Every row was worked out by hand from the rules, and the rows sit
// on the boundaries (M = L, L = F, M = F) where an off-by-one shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "krlv/level_rules.h"

namespace kav {
namespace {

using screen::AreaView;

enum class Conf { kIn, kOut };

struct RuleCase {
  const char* s;
  bool n;
  int16_t m;
  float l;
  float f;
  Conf conference;
  AreaView area;
};

std::ostream& operator<<(std::ostream& os, const RuleCase& c) {
  return os << "S=\"" << c.s << "\" N=" << c.n << " M=" << c.m << " L=" << c.l << " F=" << c.f;
}

constexpr Conf kIn = Conf::kIn, kOut = Conf::kOut;
constexpr AreaView kListed = AreaView::kListed, kGreyed = AreaView::kGreyed, kLeftOut = AreaView::kLeftOut;

const RuleCase kCases[] = {
    //  S      N     M      L      F     conference  area
    // No membership needed: only the levels count.
    {"YES", false, 10, 10, 50, kIn, kListed},     // M = L
    {"YES", false, 20, 10, 50, kIn, kGreyed},     // above L, below F
    {"YES", false, 50, 10, 50, kIn, kGreyed},     // M = F still shown
    {"YES", false, 51, 10, 50, kIn, kLeftOut},    // M above F
    {"YES", false, 60, 50, 50, kIn, kLeftOut},    // L = F keeps the conference
    {"YES", false, 60, 51, 50, kOut, kLeftOut},   // L above F drops it
    {"YES", false, 51, 51, 50, kIn, kListed},     // at or above F: never greyed
    {"YES", false, 45, 40, 40, kIn, kLeftOut},
    {"NO", false, 10, 20, 50, kIn, kListed},      // S plays no part without N
    {"NO", false, 30, 20, 50, kIn, kGreyed},
    {"", false, 30, 20, 50, kIn, kGreyed},
    // Membership needed: S decides, differently for the two lists.
    {"YES", true, 10, 20, 50, kIn, kGreyed},      // shown locked below F
    {"YES", true, 10, 50, 50, kIn, kListed},      // L = F: normal colours
    {"YES", true, 10, 60, 50, kIn, kListed},
    {"YES", true, 30, 20, 50, kIn, kGreyed},      // above L, up to F: greyed
    {"YES", true, 50, 20, 50, kIn, kGreyed},
    {"YES", true, 60, 20, 50, kIn, kLeftOut},     // above F
    {"YES", true, 60, 51, 50, kOut, kLeftOut},
    {"NO", true, 0, 100, 50, kOut, kLeftOut},
    {"", true, 10, 20, 50, kIn, kLeftOut},        // empty: not "NO", not "YES"
    {"ASK", true, 10, 20, 50, kIn, kLeftOut},
    {"YES ", true, 10, 20, 50, kIn, kLeftOut},    // a trailing blank is not "YES"
    // Fractional and negative levels compare as numbers.
    {"YES", false, 11, 10.5f, 10, kOut, kLeftOut},
    {"YES", false, 10, 10.5f, 10, kIn, kListed},
    {"YES", false, 11, 10.5f, 20, kIn, kGreyed},
    {"YES", false, 0, -5, -10, kOut, kLeftOut},
    {"YES", false, 0, -1, 0, kIn, kGreyed},
    {"YES", false, -32768, 0, 0, kIn, kListed},
    {"YES", false, 32767, 100, 50, kOut, kLeftOut},
};

class LevelRulesTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(LevelRulesTest, DecidesBothLists) {
  const RuleCase& c = GetParam();
  Settings settings;
  settings.show_locked_areas = c.s;
  settings.full_access_level = c.f;
  ConferenceRecord conference;
  conference.min_level = c.m;
  conference.needs_membership = c.n;
  FileAreaRecord area;
  area.min_level = c.m;
  area.needs_membership = c.n;
  EXPECT_EQ(LevelSeesConference(conference, c.l, settings), c.conference == kIn);
  EXPECT_EQ(LevelAreaView(area, c.l, settings), c.area);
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
  FileAreaRecord area;
  area.min_level = 30;
  area.is_cd_rom = true;
  EXPECT_EQ(LevelAreaView(area, 20, settings), kGreyed);
}

}  // namespace
}  // namespace kav
