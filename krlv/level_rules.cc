#include "krlv/level_rules.h"

namespace kav {

bool LevelSeesConference(const ConferenceRecord& record, float level, const Settings& settings) {
  const float min_level = record.min_level;
  if (record.needs_membership && settings.show_locked_areas == "NO") return false;
  return !(min_level > level && level > settings.full_access_level);
}

}  // namespace kav
