#include "common/progress_line.h"

#include "common/decimal_digits.h"

#include <cstring>

namespace kav {

void ShowProgress(Console& console, const ProgressLine& line, uint64_t n) {
  constexpr int kBlue = 1, kCyan = 3;
  // The number in the console's printed form (a blank for its sign, the
  // digits, a blank), one more blank and the line end.
  char text[160];
  const bool whole = console.mode() == ConsoleMode::kPlain && line.text.size() <= sizeof text - 32;
  char* at = text;
  if (whole) {
    // Not a terminal: no moves and no colours, so the line is the text and
    // the number, formatted in place and handed on in one piece.
    std::memcpy(at, line.text.data(), line.text.size());
    at += line.text.size();
  } else {
    console.MoveTo(line.row, line.column);
    console.SetColor(kBlue);
    console.Print(line.text);
    console.SetColor(kCyan);
  }
  *at++ = ' ';
  at = PutDecimal(at, n);
  *at++ = ' ';
  *at++ = ' ';
  *at++ = '\n';
  console.Print(std::string_view(text, static_cast<size_t>(at - text)));
}

}  // namespace kav
