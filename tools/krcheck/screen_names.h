// The names in ScreenDir that the two programs care about. krlv deletes
// every file there whose name begins with msg or dirs (in any case) before
// it writes its lists, so any such file that is not one of the system's own
// lists is lost on the next krlv run.
#pragma once

#include <string_view>

namespace kav::krcheck {

// True when krlv's deletion (msg*.* and dirs*.*) takes the file `name`.
bool KrlvDeletes(std::string_view name);

// True for the system's own lists, in any case: msgall.ans and dirsall.ans
// (kavren), msg<level>.ans and dirs<level>.ans (krlv), where the level is
// digits with an optional minus in front and an optional fraction.
bool IsOwnScreenName(std::string_view name);

// True for krlv's level lists alone: msg<level>.ans and dirs<level>.ans.
bool IsLevelListName(std::string_view name);

}  // namespace kav::krcheck
