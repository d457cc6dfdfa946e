#include "common/progress_line.h"

#include <charconv>

namespace kav {

void ShowProgress(Console& console, const ProgressLine& line, uint64_t n) {
  constexpr int kBlue = 1, kCyan = 3;
  console.MoveTo(line.row, line.column);
  console.SetColor(kBlue);
  console.Print(line.text);
  console.SetColor(kCyan);
  // The number in the console's printed form (a blank for its sign, the
  // digits, a blank), one more blank and the line end: formatted in place.
  char text[32] = {' '};
  char* end = std::to_chars(text + 1, text + 21, n).ptr;
  *end++ = ' ';
  *end++ = ' ';
  *end++ = '\n';
  console.Print(std::string_view(text, static_cast<size_t>(end - text)));
}

}  // namespace kav
