#include "common/progress_line.h"

#include "common/number_text.h"

namespace kav {

void ShowProgress(Console& console, const ProgressLine& line, uint64_t n) {
  constexpr int kBlue = 1, kCyan = 3;
  console.MoveTo(line.row, line.column);
  console.SetColor(kBlue);
  console.Print(line.text);
  console.SetColor(kCyan);
  console.PrintLine(PrintedNumber(static_cast<int64_t>(n)) + " ");
}

}  // namespace kav
