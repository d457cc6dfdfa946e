// Reads one line of a board description word by word. A word is a run of
// non-blank characters in which double-quoted parts may hold blanks (the
// quotes are dropped): name="General Chat" is the one word
// name=General Chat. Errors name the line's number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/failure.h"

namespace kav::mkboard {

class LineScanner {
 public:
  LineScanner(std::string_view line, int line_number) : line_(line), number_(line_number) {}

  bool AtEnd();  // nothing but blanks remain
  // The next word; throws when none is left (naming `what` was expected)
  // or a quote is not closed.
  std::string NextWord(const char* what);
  // The rest of the line after the one blank that follows the last word,
  // taken verbatim (blanks, quotes and all).
  std::string Rest();
  // A failure for this line: "board description line N: detail".
  Failure Error(const std::string& detail) const;

 private:
  void SkipBlanks();
  std::string_view line_;
  size_t position_ = 0;
  int number_;
};

// `text` as a whole decimal integer within [low, high], or nothing.
std::optional<int64_t> ParseInteger(std::string_view text, int64_t low, int64_t high);

}  // namespace kav::mkboard
