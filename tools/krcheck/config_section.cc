// The items of KAVREN.CFG and the problems a reader of the file cannot see:
// a byte-order mark, an item that begins on the line of the one before it,
// an item that runs over lines, a line over 1 MiB, a number item holding no
// number, a title too long for the list header, a typo in an item that
// holds a word.
#include <array>
#include <cstddef>
#include <string>

#include "common/number_text.h"
#include "common/word_items.h"
#include "screens/vocabulary.h"
#include "tools/krcheck/sections.h"

namespace kav::krcheck {

namespace {

// The two list titles: a title longer than the list header holds makes the
// programs stop with their failure exit.
constexpr std::array<size_t, 2> kTitleItems = {ConfigItemIndex(&Settings::file_list_title),
                                               ConfigItemIndex(&Settings::message_list_title)};

bool IsTitle(size_t k) { return k == kTitleItems[0] || k == kTitleItems[1]; }

// Items are counted from 0 in the code and from 1 in the report, so k = 0 gives "item 1". The
// index must lie inside kConfigItems.
std::string ItemName(size_t k) { return "item " + std::to_string(k + 1) + " " + kConfigItems[k].name; }

// A number is followed by its source only where the two differ: a source of "007" that trims to 7
// shows both, a plain "7" shows once.
std::string ValueText(size_t k, const ItemRead& item) {
  if (kConfigItems[k].kind == ItemKind::kText) return Quoted(item.text);
  std::string text = TrimmedNumber(item.number);
  if (!item.source.empty() && item.source != text) text += "  (from " + Quoted(item.source) + ")";
  return text;
}

// A first line of 0 means that the position is not known, and yields no text.
std::string LineText(const ItemRead& item) {
  if (item.first_line == 0) return "";
  if (item.first_line == item.last_line) return "  line " + std::to_string(item.first_line);
  return "  lines " + std::to_string(item.first_line) + "-" + std::to_string(item.last_line);
}

// What ended item `k` early, where the next item begins on its line, and
// what to do about it.
std::string WhatEnded(const ConfigRead& c, size_t k) {
  const ItemRead& item = c.items[k];
  // The end is one past the last byte the item took, its delimiter included, so the byte before it
  // tells what ended the item. An end of 0 has no such byte.
  const char last = item.end > 0 ? c.bytes[item.end - 1] : '\0';
  if (last == ',')
    return "which a comma ended: every later item is read one place off. A text that holds a comma must "
           "stand in double quotes.";
  if (kConfigItems[k].kind == ItemKind::kNumber)
    return "which a blank after its number ended: every later item is read one place off. A number item "
           "ends at a blank; put nothing after the number on its line.";
  // Neither a comma nor a number's blank ended the item, which leaves a quoted text with something
  // behind its closing quote.
  return "after whose closing double quote more text follows: every later item is read one place off.";
}

void CheckShift(Report& report, const ConfigRead& c) {
  for (size_t k = 1; k < c.items.size(); ++k) {
    if (c.items[k].first_line != c.items[k - 1].last_line) continue;
    report.Problem("item_shifted", ItemName(k) + " begins on line " + std::to_string(c.items[k].first_line) + ", right after " +
                   ItemName(k - 1) + ", " + WhatEnded(c, k - 1));
    return;  // the items after it follow from this one
  }
}

void CheckSpans(Report& report, const ConfigRead& c) {
  for (size_t k = 0; k < c.items.size(); ++k) {
    const ItemRead& item = c.items[k];
    if (item.first_line == item.last_line) continue;
    // The bound is tested first because an item may begin at the very end of the bytes, where
    // there is nothing to index.
    const bool quoted = item.begin < c.bytes.size() && c.bytes[item.begin] == '"';
    report.Problem("item_over_lines", ItemName(k) + " runs over lines " + std::to_string(item.first_line) + " to " +
                   std::to_string(item.last_line) +
                   (quoted ? ": the text in double quotes runs on to there (a closing quote missing?)"
                           : ": the lines do not end in CR LF"));
  }
}

void CheckByteOrderMark(Report& report, const ConfigRead& c) {
  if (c.byte_order_mark) report.Problem("config_bom", std::string("KAVREN.CFG ") + kByteOrderMarkReason);
}

void CheckWordItems(Report& report, const ConfigRead& c) {
  // The word check takes the settings as a whole, so it waits for a full set of items; a short set
  // is reported by ConfigSection.
  if (c.items.size() < kConfigItems.size()) return;
  for (const WordItemTypo& typo : FindWordItemTypos(c.settings, WordItemUse::kAny))
    report.Warning("item_word_typo", WordItemTypoText(typo, Quoted(typo.text)));
}

void CheckNumbers(Report& report, const ConfigRead& c) {
  for (size_t k = 0; k < c.items.size(); ++k) {
    // The source is tested, not the number, since a 0 that was written and a text that reads as 0
    // give the same number.
    if (kConfigItems[k].kind != ItemKind::kNumber || LooksLikeNumber(c.items[k].source)) continue;
    report.Problem("item_not_a_number", ItemName(k) + " reads as 0: " + Quoted(c.items[k].source) + " is no number");
  }
}

void CheckTitles(Report& report, const ConfigRead& c) {
  for (size_t k : kTitleItems) {
    // A title that was not read is skipped, and one of exactly kLongestTitle characters still
    // passes.
    if (k >= c.items.size() || c.items[k].text.size() <= screen::kLongestTitle) continue;
    report.Problem("title_too_long", ItemName(k) + " has " + CountText(c.items[k].text.size()) +
                   " characters; the list header holds at most " + std::to_string(screen::kLongestTitle) +
                   ", so kavren and krlv stop with their failure exit");
  }
}

// The source and the line numbers are left out when they are not known, so a consumer must not
// count on these members.
Json ItemJson(size_t k, const ItemRead& item) {
  const bool number = kConfigItems[k].kind == ItemKind::kNumber;
  Json json = {{"number", k + 1},
                         {"name", kConfigItems[k].name},
                         {"kind", number ? "number" : "text"},
                         {"value", number ? Json(item.number) : Json(Visible(item.text))}};
  if (number && !item.source.empty()) json["source"] = Visible(item.source);
  if (item.first_line > 0) {
    json["first_line"] = item.first_line;
    json["last_line"] = item.last_line;
  }
  return json;
}

}  // namespace

// Pads on the right and never cuts: a text already as wide as the column comes back whole.
std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

void ConfigSection(Report& report, const ConfigRead& c) {
  report.Heading("The eleven items, as kavren and krlv read them:");
  Json items = Json::array();
  for (size_t k = 0; k < kConfigItems.size(); ++k) {
    std::string number = std::to_string(k + 1);
    // Right-aligns the number in three columns, so 11 gets one blank before it. The subtraction is
    // unsigned and would wrap for a number of more than three digits.
    std::string head = Padded(std::string(3 - number.size(), ' ') + number + " " + kConfigItems[k].name, 21);
    if (k >= c.items.size()) {
      // An item that was not read gets a line but no JSON entry, so the array can be shorter than
      // the table.
      report.Line(head + "(not read)");
      continue;
    }
    std::string extra;
    if (IsTitle(k)) {
      const size_t length = c.items[k].text.size();
      extra = "  (" + CountText(length) + (length == 1 ? " character)" : " characters)");
    }
    report.Line(head + ValueText(k, c.items[k]) + extra + LineText(c.items[k]));
    items.push_back(ItemJson(k, c.items[k]));
  }
  report.facts()["items"] = std::move(items);
  CheckByteOrderMark(report, c);
  if (c.stopped_at_long_line) {
    const bool in_items = c.items.size() < kConfigItems.size();
    // The count of items read is also the index of the first one not read: after five items,
    // ItemName(5) says "item 6". It is called only while that index is inside the table.
    report.Problem("line_too_long", "KAVREN.CFG cannot be read past " +
                   (in_items ? "the start of " + ItemName(c.items.size()) : std::string("its items")) + " (" +
                   c.stopped + "): kavren and krlv stop with their failure exit");
  } else if (c.items.size() < kConfigItems.size()) {
    report.Problem("items_missing", "KAVREN.CFG ends before " + ItemName(c.items.size()) + " (" + c.stopped +
                   "): kavren and krlv stop with their failure exit");
  }
  // These three checks rest on line numbers, byte offsets or the source text. With every line
  // number at 0, CheckShift would take each item for shifted. The two checks after them need only
  // the values.
  if (c.positions_known) {
    CheckShift(report, c);
    CheckSpans(report, c);
    CheckNumbers(report, c);
  }
  CheckTitles(report, c);
  CheckWordItems(report, c);
}

}  // namespace kav::krcheck
