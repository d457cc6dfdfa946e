// Who may see what in the lists for one security level L: pure functions of
// a record, the level and the settings (F = FullAccessLevel, S =
// ShowLockedAreas). No caller's flags play a part.
#pragma once

#include "common/host_records.h"
#include "common/settings.h"
#include "screens/list_rules.h"

namespace kav {

// Left out when it needs membership and S is "NO", or when its MinLevel is
// above L while L is above F.
bool LevelSeesConference(const ConferenceRecord& record, float level, const Settings& settings);

// Left out when it needs membership and S is not "YES", or when its
// MinLevel is above both L and F. Greyed below F: membership areas shown
// because S is "YES", and areas above L.
screen::AreaView LevelAreaView(const FileAreaRecord& record, float level, const Settings& settings);

// The CD mark of the level lists: bright cyan on blue.
inline constexpr int kLevelCdMarkForeground = 6;

}  // namespace kav
