#include "kavren/caller_rules.h"

namespace kav {

bool CallerSeesConference(const ConferenceRecord& record, bool member, float security_level) {
  if (member) return true;
  return !record.needs_membership && static_cast<float>(record.min_level) <= security_level;
}

screen::AreaView CallerAreaView(const FileAreaRecord& record, bool granted, float security_level,
                                const Settings& settings) {
  const bool locked = record.needs_membership && !granted;
  const bool show_locked = settings.show_locked_areas == "YES";
  const float min_level = record.min_level;
  if ((locked && !show_locked) || (min_level > security_level && min_level > settings.full_access_level))
    return screen::AreaView::kLeftOut;
  const bool greyed = security_level < settings.full_access_level &&
                      ((locked && show_locked) || (!record.needs_membership && min_level > security_level));
  return greyed ? screen::AreaView::kGreyed : screen::AreaView::kListed;
}

}  // namespace kav
