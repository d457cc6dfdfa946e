// The names of the lists the two programs write into ScreenDir, and the DEL
// patterns that clear them before each run. kavren writes msgall.ans and
// dirsall.ans and clears only those; krlv writes msg<level>.ans and
// dirs<level>.ans and clears every name that begins with msg or dirs.
#pragma once

#include <string>
#include <string_view>

namespace kav {

// The two kinds of list, by the start of their names.
inline constexpr std::string_view kMessageListPrefix = "msg";
inline constexpr std::string_view kFileListPrefix = "dirs";
inline constexpr std::string_view kListExtension = ".ans";

// What stands after the prefix in the names of kavren's lists.
inline constexpr std::string_view kCallerListWord = "all";

// kavren's list of `prefix`: "msgall.ans".
std::string CallerListName(std::string_view prefix);

// krlv's list of `prefix` for the level written as `level_text`: "msg20.ans".
std::string LevelListName(std::string_view prefix, std::string_view level_text);

// The DEL pattern kavren clears its list of `prefix` with: "msgall.*".
std::string CallerDeletionPattern(std::string_view prefix);

// The DEL pattern krlv clears with: "msg*.*", every name that begins with
// `prefix`.
std::string LevelDeletionPattern(std::string_view prefix);

}  // namespace kav
