// KAVREN.CFG read exactly as kavren and krlv read it (the same item reads in
// the same order, then the map lines), and besides each item's value where
// in the file it came from, so a check can see an item that begins on the
// line of the one before it: one unquoted comma in a title shifts every
// later item by one place.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/config_items.h"
#include "common/settings.h"

namespace kav::krcheck {

struct ItemRead {
  std::string text;  // a text item as the programs hold it (in capitals where its case rule says so)
  float number = 0;  // a number item's value
  // Where the item lies in the file: its first byte after the skipped
  // blanks, and the offset where its read stopped (separators consumed).
  // Lines count from 1; 0 means the positions are unknown.
  size_t begin = 0, end = 0;
  int first_line = 0, last_line = 0;
  std::string source;  // a number item's text up to its comma or line end
};

// A line after the eleven items.
struct TailLine {
  int line = 0;  // 0 when unknown
  std::string text;
  bool is_map_line = false;
};

struct ConfigRead {
  std::string bytes;            // the file (of a huge one, its first block and more)
  std::vector<ItemRead> items;  // as many as were read, at most 11
  std::string stopped;          // why the read stopped early; "" when all was read
  bool stopped_at_long_line = false;  // at a line or item over 1 MiB, not at the end
  bool byte_order_mark = false;  // the file starts with one; the items are read after it
  bool positions_known = false;
  Settings settings;            // complete only when all 11 were read
  std::vector<TailLine> tail;
};

// Reads the host file `path`. Throws Failure when it cannot be opened or read.
ConfigRead ReadConfig(const std::string& path);

// The line (from 1) that holds byte `offset` of `bytes`, counted as the item
// read counts them: CR LF, LF CR, a CR or a LF alone end a line.
int LineAt(const std::string& bytes, size_t offset);

// True when `text` (a number item's source) begins with a number as the item
// read takes it: an optional sign, then a digit, or a point and a digit. An
// empty text is the documented 0 and counts as a number.
bool LooksLikeNumber(const std::string& text);

}  // namespace kav::krcheck
