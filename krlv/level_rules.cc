#include "krlv/level_rules.h"

#include "screens/area_view.h"

namespace kav {

bool LevelSeesConference(const ConferenceRecord& record, float level, const Settings& settings) {
  const float min_level = record.min_level;
  if (record.needs_membership && settings.show_locked_areas == "NO") return false;
  return !(min_level > level && level > settings.full_access_level);
}

screen::MessageListRules LevelMessageRules(float level, const Settings& settings) {
  return {[level, &settings](uint64_t, const ConferenceRecord& r) { return LevelSeesConference(r, level, settings); },
          "KAVREN-LV processing MESSAGE Conference # "};
}

screen::FileAreaListRules LevelFileAreaRules(float level, const Settings& settings) {
  return {[level, &settings](uint64_t, const FileAreaRecord& r) {
            return screen::FileAreaView(r, screen::Grant::kNone, level, settings);
          },
          kLevelCdMarkForeground, "KAVREN-LV processing FILE Area # "};
}

}  // namespace kav
