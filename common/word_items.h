// The three items of KAVREN.CFG that hold a word: LocalLogon (NO, ASK,
// YES), CdDirListing and ShowLockedAreas (YES, NO). Any other text is read
// by the rules too, as one of the words, so a typo such as "YSE" changes
// what a run does without a sign; these find such texts, for the runs'
// warnings and for krcheck. An empty item is no typo: the rules give it its
// meaning.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/settings.h"

namespace kav {

// Which run reads the items: each warns only about the ones it uses, and
// names how it reads them. kAny is every use (krcheck).
enum class WordItemUse { kCallerRun, kUpdateRun, kLevelRun, kAny };

struct WordItemTypo {
  int number;          // the item's place in KAVREN.CFG, from 1
  const char* name;    // "CdDirListing"
  std::string text;    // as read
  std::string reading;  // how the use reads it: "NO"
};

// The word items that `use` reads whose text, in capitals, is none of
// their words, in item order.
std::vector<WordItemTypo> FindWordItemTypos(const Settings& settings, WordItemUse use);

// `KAVREN.CFG item 9 (CdDirListing) is "YSE", read as NO`, with the item's
// text given already quoted by the caller's quoting rule.
std::string WordItemTypoText(const WordItemTypo& typo, std::string_view quoted_text);

// Warns once for each typo that `use` reads.
void WarnAboutWordItems(const Settings& settings, WordItemUse use);

}  // namespace kav
