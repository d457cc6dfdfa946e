/*
 * Pure comparisons with no state kept between calls: the two conference rules answer yes or no,
 * the area rule picks one of three views.
 */
#include "screens/visibility_rules.h"

namespace kav::screen {

bool CallerSeesConference(const ConferenceListFields& record, bool member, float security_level) {
  if (member) return true;
  return !record.needs_membership && static_cast<float>(record.min_level) <= security_level;
}

bool LevelSeesConference(const ConferenceListFields& record, float level, const Settings& settings) {
  const float min_level = record.min_level;
  // Only the exact text "NO" hides a conference here, while FileAreaView shows a locked area only
  // for the exact text "YES".
  if (record.needs_membership && settings.show_locked_areas == "NO") return false;
  return !(min_level > level && level > settings.full_access_level);
}

AreaView FileAreaView(const FileAreaListFields& record, Grant grant, float security_level, const Settings& settings) {
  const bool locked = record.needs_membership && grant == Grant::kNone;
  // Asked only of a locked area: the text compare would cost more than the
  // rest of the rule.
  const bool show_locked = locked && settings.show_locked_areas == "YES";
  const float min_level = record.min_level;
  // With FullAccessLevel 50 and a caller at 20, an open area of MinLevel 40 passes here and is
  // greyed below; one of 60 is left out.
  if ((locked && !show_locked) || (min_level > security_level && min_level > settings.full_access_level))
    return AreaView::kLeftOut;
  const bool greyed = security_level < settings.full_access_level &&
                      ((locked && show_locked) || (!record.needs_membership && min_level > security_level));
  return greyed ? AreaView::kGreyed : AreaView::kListed;
}

}  // namespace kav::screen
