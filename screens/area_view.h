// How a file area shows in a list, for a caller or for a security level:
// one rule for both lists. A level list stands for a caller of that level
// who holds no grant.
#pragma once

#include "common/host_records.h"
#include "common/settings.h"
#include "screens/list_rules.h"

namespace kav::screen {

enum class Grant { kNone, kGranted };

// Areas that need a grant the caller lacks show only when ShowLockedAreas
// is "YES"; areas above the caller's level show only up to FullAccessLevel;
// a caller below FullAccessLevel sees both kinds with a dark grey name.
AreaView FileAreaView(const FileAreaRecord& record, Grant grant, float security_level, const Settings& settings);

}  // namespace kav::screen
