#include "tools/krcheck/config_read.h"

#include "common/item_reader.h"
#include "host/failure.h"
#include "host/text_input.h"

namespace kav::krcheck {

namespace {

// The file's bytes, at most one block and one byte more: a KAVREN.CFG is a
// few hundred bytes, and a longer file gets no positions anyway.
std::string LeadingBytes(const std::string& path) {
  TextInput input(path, TextInput::Open::kExisting);
  std::string bytes;
  for (const unsigned char* b = input.Begin(); b != input.End() && bytes.size() <= TextInput::kBlockSize;
       b = input.Begin()) {
    bytes.append(reinterpret_cast<const char*>(b), static_cast<size_t>(input.End() - b));
    input.Advance(static_cast<size_t>(input.End() - b));
  }
  return bytes;
}

size_t SkipBlanks(const std::string& bytes, size_t from, size_t to) {
  while (from < to && (bytes[from] == ' ' || bytes[from] == '\0')) ++from;
  return from;
}

// The text from a number item's start to its comma or line end: more than
// the number when a blank ended it, so the rest shows too.
std::string NumberSource(const std::string& bytes, size_t begin) {
  size_t stop = bytes.find_first_of(",\r\n", begin);
  if (stop == std::string::npos) stop = bytes.size();
  std::string text = bytes.substr(begin, stop - begin);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

void Place(ItemRead& item, const ConfigRead& config, size_t before, size_t after) {
  item.begin = SkipBlanks(config.bytes, before, after);
  item.end = after;
  item.first_line = LineAt(config.bytes, item.begin);
  item.last_line = LineAt(config.bytes, after > item.begin ? after - 1 : item.begin);
}

}  // namespace

int LineAt(const std::string& bytes, size_t offset) {
  int line = 1;
  for (size_t i = 0; i < offset && i < bytes.size();) {
    const size_t end = LineEndLength(bytes, i);
    i += end == 0 ? 1 : end;
    if (end != 0 && i <= offset) ++line;  // a line end's own bytes stay on its line
  }
  return line;
}

bool LooksLikeNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == '\t') ++i;
  if (i == text.size()) return true;
  if (text[i] == '+' || text[i] == '-') ++i;
  auto digit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
  return digit(i) || (i < text.size() && text[i] == '.' && digit(i + 1));
}

ConfigRead ReadConfig(const std::string& path) {
  ConfigRead config;
  config.bytes = LeadingBytes(path);
  TextInput input(path, TextInput::Open::kExisting);
  // Positions are given for a file held whole in `bytes`; no KAVREN.CFG is
  // longer than a block.
  const bool whole = config.bytes.size() <= TextInput::kBlockSize;
  // The programs refuse such a file; the items show as they read once the
  // mark is removed.
  config.byte_order_mark = StartsWithByteOrderMark(input);
  if (config.byte_order_mark) input.Advance(3);
  ItemReader reader(input, ItemReader::LongText::kFails);
  for (size_t k = 0; k < kConfigItems.size(); ++k) {
    const size_t before = static_cast<size_t>(input.Offset());
    const ConfigItem& entry = kConfigItems[k];
    ItemRead item;
    try {
      ReadConfigItem(reader, entry, config.settings);
    } catch (const Failure& failure) {
      config.stopped = failure.detail();
      config.stopped_at_long_line = !reader.AtEnd();
      break;
    }
    if (entry.kind == ItemKind::kNumber) {
      item.number = config.settings.*entry.number;
    } else {
      item.text = config.settings.*entry.text;
    }
    const size_t after = static_cast<size_t>(input.Offset());
    if (whole) {
      Place(item, config, before, after);
      if (entry.kind == ItemKind::kNumber) item.source = NumberSource(config.bytes, item.begin);
    }
    config.items.push_back(std::move(item));
  }
  config.positions_known = whole;
  if (config.items.size() < kConfigItems.size()) return config;
  for (;;) {
    const size_t before = static_cast<size_t>(input.Offset());
    TailLine tail;
    try {
      if (!reader.ReadRawLine(tail.text)) break;
    } catch (const Failure& failure) {
      config.stopped = failure.detail();
      config.stopped_at_long_line = true;
      break;
    }
    if (whole) tail.line = LineAt(config.bytes, before);
    tail.is_map_line = config.settings.map.AddLine(tail.text);
    config.tail.push_back(std::move(tail));
  }
  config.positions_known = whole;
  return config;
}

}  // namespace kav::krcheck
