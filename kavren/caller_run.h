// The caller run: kavren started by the board at a caller's logon. It
// removes the previous caller's screens, applies the gates of a call in
// their order, and writes msgall.ans and dirsall.ans holding what this
// caller may reach.
#pragma once

#include <string>

#include "common/settings.h"
#include "host/console.h"
#include "host/keyboard.h"

namespace kav {

// Runs from the title extension to one of the run's ends. Throws Failure.
void RunCaller(const std::string& command_word, Settings& settings, Console& console, KeySource& keys);

}  // namespace kav
