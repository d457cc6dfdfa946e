#include "tools/krcheck/screen_names.h"

#include "common/list_names.h"
#include "dos/path_lookup.h"
#include "dos/wildcard.h"

namespace kav::krcheck {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// A level as krlv writes it into a name: 10, -5, 10.5.
bool IsLevelText(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  const size_t point = text.find('.');
  if (point == std::string_view::npos) return IsDigits(text);
  return IsDigits(text.substr(0, point)) && IsDigits(text.substr(point + 1));
}

}  // namespace

// krlv's own DEL patterns, matched as DEL matches them.
bool KrlvDeletes(std::string_view name) {
  return WildcardMatch(LevelDeletionPattern(kMessageListPrefix), name) ||
         WildcardMatch(LevelDeletionPattern(kFileListPrefix), name);
}

namespace {

enum class OwnName { kNone, kCallerList, kLevelList };

// Which of the system's own lists `name` is: msgall.ans or dirsall.ans
// (kavren's), msg<level>.ans or dirs<level>.ans (krlv's), in any case.
OwnName KindOfName(std::string_view name) {
  if (name.size() < kListExtension.size() ||
      !EqualIgnoringCase(name.substr(name.size() - kListExtension.size()), kListExtension))
    return OwnName::kNone;
  name.remove_suffix(kListExtension.size());
  for (std::string_view prefix : {kMessageListPrefix, kFileListPrefix}) {
    if (!StartsWithIgnoringCase(name, prefix)) continue;
    const std::string_view rest = name.substr(prefix.size());
    if (EqualIgnoringCase(rest, kCallerListWord)) return OwnName::kCallerList;
    return IsLevelText(rest) ? OwnName::kLevelList : OwnName::kNone;
  }
  return OwnName::kNone;
}

}  // namespace

bool IsOwnScreenName(std::string_view name) { return KindOfName(name) != OwnName::kNone; }

bool IsLevelListName(std::string_view name) { return KindOfName(name) == OwnName::kLevelList; }

}  // namespace kav::krcheck
