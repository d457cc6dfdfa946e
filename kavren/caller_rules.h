// Which conferences a caller's message list holds: a pure function of a
// record, the caller's membership flag and level. The file areas follow
// the rule both lists share (screens/area_view.h).
#pragma once

#include "common/host_records.h"

namespace kav {

// A conference is listed when the caller is a member of it, whatever its
// level, or when it needs no membership and its MinLevel is at most the
// caller's level.
bool CallerSeesConference(const ConferenceRecord& record, bool member, float security_level);

}  // namespace kav
