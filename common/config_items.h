// The eleven items of KAVREN.CFG in file order: each item's name, whether
// it is read as a text or a number, its case rule and the Settings member it
// fills. Both programs' settings read, krcheck's report, mkboard's writer and
// the item fuzz target all walk this one table.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "common/item_reader.h"
#include "common/settings.h"

namespace kav {

enum class ItemKind { kText, kNumber };

// kCapitals: the item is held in capitals whatever case the sysop wrote.
enum class ItemCase { kAsWritten, kCapitals };

struct ConfigItem {
  const char* name;  // as krcheck and the warnings name it
  ItemKind kind;
  ItemCase case_rule;
  std::string Settings::*text;  // the member a text item fills, else null
  float Settings::*number;      // the member a number item fills, else null
};

inline constexpr std::array<ConfigItem, 11> kConfigItems = {{
    {"DropFileDir", ItemKind::kText, ItemCase::kAsWritten, &Settings::drop_file_dir, nullptr},
    {"BbsDataDir", ItemKind::kText, ItemCase::kAsWritten, &Settings::bbs_data_dir, nullptr},
    {"ScreenDir", ItemKind::kText, ItemCase::kAsWritten, &Settings::screen_dir, nullptr},
    {"MinBaud", ItemKind::kNumber, ItemCase::kAsWritten, nullptr, &Settings::min_baud},
    {"LocalLogon", ItemKind::kText, ItemCase::kAsWritten, &Settings::local_logon, nullptr},
    {"MailRunLevel", ItemKind::kNumber, ItemCase::kAsWritten, nullptr, &Settings::mail_run_level},
    {"FileListTitle", ItemKind::kText, ItemCase::kAsWritten, &Settings::file_list_title, nullptr},
    {"MessageListTitle", ItemKind::kText, ItemCase::kAsWritten, &Settings::message_list_title, nullptr},
    {"CdDirListing", ItemKind::kText, ItemCase::kAsWritten, &Settings::cd_dir_listing, nullptr},
    {"ShowLockedAreas", ItemKind::kText, ItemCase::kCapitals, &Settings::show_locked_areas, nullptr},
    {"FullAccessLevel", ItemKind::kNumber, ItemCase::kAsWritten, nullptr, &Settings::full_access_level},
}};

// Each item fills the one member its kind names.
consteval bool ConfigItemsAreWellFormed() {
  for (const ConfigItem& item : kConfigItems)
    if ((item.kind == ItemKind::kText) != (item.text != nullptr && item.number == nullptr)) return false;
  return true;
}
static_assert(ConfigItemsAreWellFormed());

// The place (from 0) of the text item that fills `member`.
consteval size_t ConfigItemIndex(std::string Settings::*member) {
  for (size_t k = 0; k < kConfigItems.size(); ++k)
    if (kConfigItems[k].text == member) return k;
  throw "no item fills this member";
}

// Reads `item` with `items` (a text or a number, by its kind) into its
// member of `settings`, in capitals where its case rule says so. Throws
// what the item read throws.
void ReadConfigItem(ItemReader& items, const ConfigItem& item, Settings& settings);

}  // namespace kav
