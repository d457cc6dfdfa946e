#include "krlv/level_rules.h"

namespace kav {

bool LevelSeesConference(const ConferenceRecord& record, float level, const Settings& settings) {
  const float min_level = record.min_level;
  if (record.needs_membership && settings.show_locked_areas == "NO") return false;
  return !(min_level > level && level > settings.full_access_level);
}

screen::AreaView LevelAreaView(const FileAreaRecord& record, float level, const Settings& settings) {
  const float min_level = record.min_level;
  const float full = settings.full_access_level;
  const bool show_locked = settings.show_locked_areas == "YES";
  const bool members = record.needs_membership;
  if ((members && !show_locked) || (min_level > level && min_level > full)) return screen::AreaView::kLeftOut;
  const bool greyed = level < full && ((show_locked && members) || (!members && min_level > level));
  return greyed ? screen::AreaView::kGreyed : screen::AreaView::kListed;
}

}  // namespace kav
