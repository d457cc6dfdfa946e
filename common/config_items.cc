/*
 * Fills one Settings member through the table's member pointers; the kind is tested first because
 * the other pointer is null.
 */
#include "common/config_items.h"

#include "dos/text_case.h"

namespace kav {

void ReadConfigItem(ItemReader& items, const ConfigItem& item, Settings& settings) {
  if (item.kind == ItemKind::kNumber) {
    settings.*item.number = items.ReadNumber();
    return;
  }
  std::string text = items.ReadText();
  settings.*item.text = item.case_rule == ItemCase::kCapitals ? UpperCase(text) : std::move(text);
}

}  // namespace kav
