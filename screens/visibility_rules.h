// Which records a list shows, and how: the three visibility rules, each a
// pure function of a record, the caller's flags or a level, and the
// settings. The caller's message list follows membership, then level; the
// level's message list follows level, FullAccessLevel and ShowLockedAreas;
// a file area shows by one rule in both kinds of list, a level list
// standing for a caller of that level who holds no grant. Each program
// hands its rule to the list writers (list_rules.h).
#pragma once

#include "common/host_records.h"
#include "common/settings.h"
#include "screens/list_rules.h"

namespace kav::screen {

// A conference is in the caller's list when the caller is a member of it,
// whatever its level, or when it needs no membership and its MinLevel is
// at most the caller's level.
bool CallerSeesConference(const ConferenceListFields& record, bool member, float security_level);

// A conference is left out of level L's list when it needs membership and
// ShowLockedAreas is "NO", or when its MinLevel is above L while L is above
// FullAccessLevel.
bool LevelSeesConference(const ConferenceListFields& record, float level, const Settings& settings);

enum class Grant { kNone, kGranted };

// Areas that need a grant the caller lacks show only when ShowLockedAreas
// is "YES"; areas above the caller's level show only up to FullAccessLevel;
// a caller below FullAccessLevel sees both kinds with a dark grey name.
AreaView FileAreaView(const FileAreaListFields& record, Grant grant, float security_level, const Settings& settings);

}  // namespace kav::screen
