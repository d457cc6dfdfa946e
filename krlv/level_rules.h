// Which conferences the message list for one security level L holds: a pure
// function of a record, the level and the settings (F = FullAccessLevel,
// S = ShowLockedAreas). No caller's flags play a part; the file areas
// follow the caller's rule with no grant (screens/area_view.h).
#pragma once

#include "common/host_records.h"
#include "common/settings.h"
#include "screens/list_rules.h"

namespace kav {

// Left out when it needs membership and S is "NO", or when its MinLevel is
// above L while L is above F.
bool LevelSeesConference(const ConferenceRecord& record, float level, const Settings& settings);

// The CD mark of the level lists: bright cyan on blue.
inline constexpr int kLevelCdMarkForeground = 6;

// The rules both level runs hand to the list writers for level L; they
// refer to `settings`, which must outlast them.
screen::MessageListRules LevelMessageRules(float level, const Settings& settings);
screen::FileAreaListRules LevelFileAreaRules(float level, const Settings& settings);

}  // namespace kav
