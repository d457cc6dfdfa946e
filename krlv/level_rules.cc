/*
 * Builds the rules that decide what one security level's lists show, each a lambda that passes a
 * record, the level and the settings to the shared visibility rules.
 */
#include "krlv/level_rules.h"

#include "screens/visibility_rules.h"

namespace kav {

screen::MessageListRules LevelMessageRules(float level, const Settings& settings) {
  // The level is copied into the lambda, but the settings are held by reference.
  return {[level, &settings](uint64_t, const ConferenceListFields& r) {
            return screen::LevelSeesConference(r, level, settings);
          },
          "KAVREN-LV processing MESSAGE Conference # "};
}

screen::FileAreaListRules LevelFileAreaRules(float level, const Settings& settings) {
  return {[level, &settings](uint64_t, const FileAreaListFields& r) {
            return screen::FileAreaView(r, screen::Grant::kNone, level, settings);
          },
          kLevelCdMarkForeground, "KAVREN-LV processing FILE Area # "};
}

}  // namespace kav
