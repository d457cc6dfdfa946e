#include "common/word_items.h"

#include <initializer_list>
#include <utility>

#include "common/warning.h"
#include "dos/text_case.h"
#include "host/quoted_file_text.h"

namespace kav {

namespace {

struct WordItem {
  int number;
  const char* name;
  std::string Settings::*text;
  std::initializer_list<const char*> words;
};

// LocalLogon lets any text but NO and ASK through; CdDirListing counts CD-ROM
// areas from a listing only for YES; ShowLockedAreas shows locked file areas
// only for YES, while krlv's conference list hides locked ones only for NO.
constexpr WordItem kLocalLogon{5, "LocalLogon", &Settings::local_logon, {"NO", "ASK", "YES"}};
constexpr WordItem kCdDirListing{9, "CdDirListing", &Settings::cd_dir_listing, {"YES", "NO"}};
constexpr WordItem kShowLockedAreas{10, "ShowLockedAreas", &Settings::show_locked_areas, {"YES", "NO"}};

// The items `use` reads, with how it reads a text that is none of the words.
std::vector<std::pair<const WordItem*, const char*>> ItemsOf(WordItemUse use) {
  switch (use) {
    case WordItemUse::kCallerRun:
      return {{&kLocalLogon, "YES"}, {&kShowLockedAreas, "NO"}};
    case WordItemUse::kUpdateRun:
      return {{&kCdDirListing, "NO"}};
    case WordItemUse::kLevelRun:
      return {{&kShowLockedAreas, "NO for the file areas and as YES for the message conferences"}};
    case WordItemUse::kAny:
      break;
  }
  return {{&kLocalLogon, "YES"},
          {&kCdDirListing, "NO"},
          {&kShowLockedAreas, "NO (by krlv's message conference lists as YES)"}};
}

bool IsOneOf(const std::string& text, std::initializer_list<const char*> words) {
  const std::string capitals = UpperCase(text);
  for (const char* word : words)
    if (capitals == word) return true;
  return false;
}

}  // namespace

std::vector<WordItemTypo> FindWordItemTypos(const Settings& settings, WordItemUse use) {
  std::vector<WordItemTypo> typos;
  for (const auto& [item, reading] : ItemsOf(use)) {
    const std::string& text = settings.*(item->text);
    if (text.empty() || IsOneOf(text, item->words)) continue;
    typos.push_back({item->number, item->name, text, reading});
  }
  return typos;
}

std::string WordItemTypoText(const WordItemTypo& typo, std::string_view quoted_text) {
  return "KAVREN.CFG item " + std::to_string(typo.number) + " (" + typo.name + ") is " + std::string(quoted_text) +
         ", read as " + typo.reading;
}

void WarnAboutWordItems(const Settings& settings, WordItemUse use) {
  for (const WordItemTypo& typo : FindWordItemTypos(settings, use))
    Warn(WordItemTypoText(typo, "\"" + QuotedFileText(typo.text) + "\""));
}

}  // namespace kav
