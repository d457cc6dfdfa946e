// The level run: krlv LEVEL writes msg<level>.ans and dirs<level>.ans, the
// lists a caller of that security level may reach, after deleting every
// msg* and dirs* file in ScreenDir.
#pragma once

#include <string>

#include "host/console.h"

namespace kav {

// The level a command word gives: its leading number, 0 when it has none.
float ListLevel(const std::string& command_word);

// The level as it stands in the file names: the shortest decimal text, a
// minus sign kept, never an exponent.
std::string LevelText(float level);

// Runs from reading KAVREN.CFG to one of the run's ends. Throws Failure.
void RunLevel(const std::string& command_word, Console& console);

}  // namespace kav
