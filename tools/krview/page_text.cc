/*
 * Writes the glyphs of a page without their attributes, and the rule line between pages.
 */
#include "page_text.h"

namespace kav::krview {

std::string PageToText(const Page& page, const Cp437Glyphs& glyphs) {
  std::string text;
  text.reserve(kRows * (kColumns + 1));
  for (int row = 0; row < kRows; ++row) {
    std::size_t line_start = text.size();
    std::size_t content_end = line_start;
    for (int column = 0; column < kColumns; ++column) {
      std::string_view glyph = glyphs[page.at(row, column).byte];
      text += glyph;
      // Counted in bytes after the whole glyph, so the cut below never splits a UTF-8 sequence.
      if (glyph != " ") content_end = text.size();
    }
    text.resize(content_end);
    text += '\n';
  }
  return text;
}

std::string PageRule(int number) {
  std::string rule = "--- page " + std::to_string(number) + " ";
  // Page 2 has 11 characters before 69 dashes.
  if (rule.size() < kColumns) rule.append(kColumns - rule.size(), '-');
  rule += '\n';
  return rule;
}

}  // namespace kav::krview
