/*
 * Builds list names and deletion patterns by joining a prefix, a middle part and an ending. The
 * caller list is simply the level list whose level text is a fixed word.
 */
#include "common/list_names.h"

namespace kav {

std::string CallerListName(std::string_view prefix) { return LevelListName(prefix, kCallerListWord); }

std::string LevelListName(std::string_view prefix, std::string_view level_text) {
  return std::string(prefix).append(level_text).append(kListExtension);
}

std::string CallerDeletionPattern(std::string_view prefix) {
  return std::string(prefix).append(kCallerListWord).append(".*");
}

std::string LevelDeletionPattern(std::string_view prefix) { return std::string(prefix).append("*.*"); }

}  // namespace kav
