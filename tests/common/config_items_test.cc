// The table of KAVREN.CFG's items against its four users: for every item,
// a board description that sets it alone, written by mkboard, reads back
// the same through the programs' LoadSettings and through krcheck, each
// into the member the table names, with the item's kind and case rule.
#include <gtest/gtest.h>

#include <string>

#include "common/config_items.h"
#include "common/number_text.h"
#include "common/settings.h"
#include "dos/text_case.h"
#include "support/captured_console.h"
#include "support/temp_dir.h"
#include "tools/krcheck/config_read.h"
#include "tools/mkboard/board.h"
#include "tools/mkboard/board_description.h"

namespace kav {
namespace {

// A text no default holds, in mixed case so a case rule shows; a number
// with a fraction so a read as a whole number shows.
std::string TestValue(size_t k) {
  return kConfigItems[k].kind == ItemKind::kNumber ? std::to_string(k + 1) + ".5"
                                                   : "Item" + std::to_string(k + 1) + "Text";
}

std::string Expected(size_t k) {
  const std::string value = TestValue(k);
  return kConfigItems[k].case_rule == ItemCase::kCapitals ? UpperCase(value) : value;
}

// Item `k` of `s` as text, through the member the table names.
std::string MemberText(const Settings& s, size_t k) {
  const ConfigItem& item = kConfigItems[k];
  return item.kind == ItemKind::kNumber ? TrimmedNumber(s.*item.number) : s.*item.text;
}

TEST(ConfigItems, MkboardLoadSettingsAndKrcheckAgreeOnEveryItem) {
  for (const mkboard::SettingItem& setting : mkboard::kSettingItems) {
    size_t k = 0;
    while (k < kConfigItems.size() && std::string(kConfigItems[k].name) != setting.item) ++k;
    ASSERT_LT(k, kConfigItems.size()) << setting.item;
    SCOPED_TRACE(kConfigItems[k].name);

    mkboard::Board board = mkboard::ParseBoardDescription("set " + std::string(setting.word) + " " + TestValue(k));
    EXPECT_EQ(board.settings.*setting.member, TestValue(k));
    const std::string line = mkboard::ConfigLines(board.settings).at(k);
    EXPECT_EQ(line, TestValue(k)) << "mkboard writes the item on its own line";

    test::TempDir dir;
    mkboard::WriteBoard(board, dir.path());
    test::CapturedConsole console;
    const Settings loaded = LoadSettings(console.console, dir / "KAVREN.CFG");
    EXPECT_EQ(MemberText(loaded, k), Expected(k)) << "LoadSettings";

    const krcheck::ConfigRead read = krcheck::ReadConfig(dir / "KAVREN.CFG");
    ASSERT_EQ(read.items.size(), kConfigItems.size()) << read.stopped;
    EXPECT_EQ(MemberText(read.settings, k), Expected(k)) << "krcheck's settings";
    const krcheck::ItemRead& item = read.items[k];
    EXPECT_EQ(kConfigItems[k].kind == ItemKind::kNumber ? TrimmedNumber(item.number) : item.text, Expected(k))
        << "krcheck's item";
    EXPECT_EQ(item.first_line, static_cast<int>(k) + 1) << "krcheck's position";

    // The other items are the board's defaults, read alike by both.
    for (size_t other = 0; other < kConfigItems.size(); ++other)
      EXPECT_EQ(MemberText(read.settings, other), MemberText(loaded, other)) << kConfigItems[other].name;
  }
}

}  // namespace
}  // namespace kav
