/*
 * Looks at membership first, so a member's level is never compared.
 */
#include "kavren/caller_rules.h"

namespace kav {

bool CallerSeesConference(const ConferenceRecord& record, bool member, float security_level) {
  if (member) return true;
  return !record.needs_membership && static_cast<float>(record.min_level) <= security_level;
}

}  // namespace kav
