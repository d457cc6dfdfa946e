// How a file area shows, for a caller and for a level list (a caller with
// no grant), as one table: ShowLockedAreas S, membership need N, the
// caller's grant G, the area's MinLevel M, the caller's or list's level L
// and FullAccessLevel F. The rows sit on the boundaries (M = L, L = F,
// M = F) where an off-by-one shows.
#include "screens/visibility_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace kav::screen {
namespace {

struct AreaCase {
  const char* s;
  bool n;
  bool g;
  int16_t m;
  float l;
  float f;
  AreaView view;
};

void PrintTo(const AreaCase& c, std::ostream* os) {
  *os << "S=\"" << c.s << "\" N=" << c.n << " G=" << c.g << " M=" << c.m << " L=" << c.l << " F=" << c.f;
}

constexpr AreaView kListed = AreaView::kListed, kGreyed = AreaView::kGreyed, kLeftOut = AreaView::kLeftOut;

const AreaCase kCases[] = {
    //  S      N      G      M    L    F   view
    // No membership needed: only the levels count.
    {"YES", false, false, 10, 10, 50, kListed},   // M = L
    {"YES", false, false, 20, 10, 50, kGreyed},   // above L, below F
    {"YES", false, false, 50, 10, 50, kGreyed},   // M = F still shown
    {"YES", false, false, 51, 10, 50, kLeftOut},  // M above F
    {"YES", false, false, 60, 50, 50, kLeftOut},  // above both L = F
    {"YES", false, false, 60, 51, 50, kLeftOut},
    {"YES", false, false, 51, 51, 50, kListed},   // at or above F: never greyed
    {"YES", false, false, 45, 40, 40, kLeftOut},
    {"NO", false, false, 10, 20, 50, kListed},    // S plays no part without N
    {"NO", false, false, 30, 20, 50, kGreyed},
    {"NO", false, false, 50, 20, 50, kGreyed},
    {"", false, false, 30, 20, 50, kGreyed},
    // Membership needed and no grant: S decides.
    {"YES", true, false, 10, 20, 50, kGreyed},    // shown locked below F
    {"YES", true, false, 10, 50, 50, kListed},    // L = F: normal colours
    {"YES", true, false, 10, 60, 50, kListed},
    {"YES", true, false, 30, 20, 50, kGreyed},    // above L, up to F: greyed
    {"YES", true, false, 50, 20, 50, kGreyed},
    {"YES", true, false, 60, 20, 50, kLeftOut},   // above F
    {"YES", true, false, 60, 51, 50, kLeftOut},
    {"NO", true, false, 0, 100, 50, kLeftOut},
    {"", true, false, 10, 20, 50, kLeftOut},      // empty: not "NO", not "YES"
    {"ASK", true, false, 10, 20, 50, kLeftOut},
    {"Y", true, false, 0, 20, 50, kLeftOut},
    {"YES ", true, false, 10, 20, 50, kLeftOut},  // a trailing blank is not "YES"
    // A granted area is never greyed, even above the caller's level.
    {"NO", true, true, 20, 20, 50, kListed},
    {"NO", true, true, 40, 20, 50, kListed},
    {"YES", true, true, 60, 20, 50, kLeftOut},    // above F: left out all the same
    // Fractional and negative levels compare as numbers.
    {"YES", false, false, 11, 10.5f, 10, kLeftOut},
    {"YES", false, false, 10, 10.5f, 10, kListed},
    {"YES", false, false, 11, 10.5f, 20, kGreyed},
    {"NO", false, false, 20, 19.5f, 20, kGreyed},
    {"YES", false, false, 0, -5, -10, kLeftOut},
    {"YES", false, false, 0, -1, 0, kGreyed},
    {"YES", false, false, -32768, 0, 0, kListed},
    {"YES", false, false, 32767, 100, 50, kLeftOut},
};

class FileAreaViewTest : public testing::TestWithParam<AreaCase> {};

TEST_P(FileAreaViewTest, FollowsTheFilterAndGreyingRules) {
  const AreaCase& c = GetParam();
  FileAreaRecord record;
  record.needs_membership = c.n;
  record.min_level = c.m;
  Settings settings;
  settings.show_locked_areas = c.s;
  settings.full_access_level = c.f;
  EXPECT_EQ(FileAreaView(record, c.g ? Grant::kGranted : Grant::kNone, c.l, settings), c.view);
}

INSTANTIATE_TEST_SUITE_P(Table, FileAreaViewTest, testing::ValuesIn(kCases));

// The other fields of a record never change the decision.
TEST(FileAreaView, OnlyLevelAndMembershipCount) {
  Settings settings;
  settings.show_locked_areas = "YES";
  settings.full_access_level = 50;
  FileAreaRecord area;
  area.min_level = 30;
  area.is_cd_rom = true;
  area.name.fill('X');
  EXPECT_EQ(FileAreaView(area, Grant::kNone, 20, settings), kGreyed);
}

}  // namespace
}  // namespace kav::screen
