#include "page_text.h"

namespace krview {

std::string pageToText(const Page& page, const Cp437Glyphs& glyphs) {
  std::string text;
  text.reserve(kRows * (kColumns + 1));
  for (int row = 0; row < kRows; ++row) {
    std::size_t lineStart = text.size();
    std::size_t contentEnd = lineStart;
    for (int column = 0; column < kColumns; ++column) {
      std::string_view glyph = glyphs[page.at(row, column).byte];
      text += glyph;
      if (glyph != " ") contentEnd = text.size();
    }
    text.resize(contentEnd);
    text += '\n';
  }
  return text;
}

std::string pageRule(int number) {
  std::string rule = "--- page " + std::to_string(number) + " ";
  if (rule.size() < kColumns) rule.append(kColumns - rule.size(), '-');
  rule += '\n';
  return rule;
}

}  // namespace krview
