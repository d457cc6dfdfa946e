// Who may see what in a caller's lists: pure functions of a record, the
// caller's flags and level, and the settings.
#pragma once

#include "common/host_records.h"
#include "common/settings.h"
#include "screens/list_rules.h"

namespace kav {

// A conference is listed when the caller is a member of it, whatever its
// level, or when it needs no membership and its MinLevel is at most the
// caller's level.
bool CallerSeesConference(const ConferenceRecord& record, bool member, float security_level);

// Areas that need a grant the caller lacks show only when ShowLockedAreas
// is "YES"; areas above the caller's level show only up to FullAccessLevel;
// a caller below FullAccessLevel sees both kinds with a dark grey name.
screen::AreaView CallerAreaView(const FileAreaRecord& record, bool granted, float security_level,
                                const Settings& settings);

}  // namespace kav
