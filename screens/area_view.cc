#include "screens/area_view.h"

namespace kav::screen {

AreaView FileAreaView(const FileAreaRecord& record, Grant grant, float security_level, const Settings& settings) {
  const bool locked = record.needs_membership && grant == Grant::kNone;
  // Asked only of a locked area: the text compare would cost more than the
  // rest of the rule.
  const bool show_locked = locked && settings.show_locked_areas == "YES";
  const float min_level = record.min_level;
  if ((locked && !show_locked) || (min_level > security_level && min_level > settings.full_access_level))
    return AreaView::kLeftOut;
  const bool greyed = security_level < settings.full_access_level &&
                      ((locked && show_locked) || (!record.needs_membership && min_level > security_level));
  return greyed ? AreaView::kGreyed : AreaView::kListed;
}

}  // namespace kav::screen
