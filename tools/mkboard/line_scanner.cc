/*
 * Cuts one line into words from left to right, with position_ as the only state that moves. AtEnd
 * and NextWord skip blanks before they look, while Rest takes what is left as it stands and ends
 * the scan. The line is held as a view, so its text must outlive the scanner.
 */
#include "tools/mkboard/line_scanner.h"

#include <charconv>

namespace kav::mkboard {

void LineScanner::SkipBlanks() {
  while (position_ < line_.size() && (line_[position_] == ' ' || line_[position_] == '\t')) {
    ++position_;
  }
}

bool LineScanner::AtEnd() {
  SkipBlanks();
  return position_ >= line_.size();
}

std::string LineScanner::NextWord(const char* what) {
  if (AtEnd()) throw Error(std::string("expected ") + what + " but the line ends");
  std::string word;
  while (position_ < line_.size() && line_[position_] != ' ' && line_[position_] != '\t') {
    // Quotes may open in the middle of a word: a"b c"d gives the one word ab cd, and "" alone
    // gives an empty word.
    if (line_[position_] != '"') {
      word += line_[position_++];
      continue;
    }
    const size_t close = line_.find('"', position_ + 1);
    if (close == std::string_view::npos) throw Error("a double quote is not closed");
    word.append(line_.substr(position_ + 1, close - position_ - 1));
    position_ = close + 1;
  }
  return word;
}

std::string LineScanner::Rest() {
  // Drops one blank only, so further blanks stay part of the text.
  if (position_ < line_.size() && (line_[position_] == ' ' || line_[position_] == '\t')) {
    ++position_;
  }
  std::string rest(line_.substr(position_));
  position_ = line_.size();
  return rest;
}

Failure LineScanner::Error(const std::string& detail) const {
  return Failure("board description", "line " + std::to_string(number_), detail);
}

std::optional<int64_t> ParseInteger(std::string_view text, int64_t low, int64_t high) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars takes no leading blank or '+' and reports overflow as an error; stop != end refuses
  // leftovers such as the x of 12x.
  if (text.empty() || error != std::errc() || stop != end || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

}  // namespace kav::mkboard
