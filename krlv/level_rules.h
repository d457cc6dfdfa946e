// What krlv hands the list writers for one security level L: the level's
// rules (screens/visibility_rules.h), the CD mark's colour and the
// progress texts. No caller's flags play a part.
#pragma once

#include "common/settings.h"
#include "screens/list_rules.h"

namespace kav {

// The CD mark of the level lists: bright cyan on blue.
inline constexpr int kLevelCdMarkForeground = 6;

// The rules both level runs hand to the list writers for level L; they
// refer to `settings`, which must outlast them.
screen::MessageListRules LevelMessageRules(float level, const Settings& settings);
screen::FileAreaListRules LevelFileAreaRules(float level, const Settings& settings);

}  // namespace kav
