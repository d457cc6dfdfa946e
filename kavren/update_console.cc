#include "kavren/update_console.h"

#include "common/banner.h"
#include "common/number_text.h"

namespace kav {

namespace {
constexpr int kBlue = 1, kCyan = 3, kLightCyan = 11, kYellow = 14, kWhite = 15;
}  // namespace

void ShowUpdateHeader(Console& console) {
  console.Clear();
  console.SetColor(kYellow);
  console.Print("KAV-REN ");
  console.SetColor(kWhite);
  console.PrintLine(kProgramVersion);
  console.SetColor(kLightCyan);
  console.PrintLine("Updating File & Message Area Data...");
  console.Flush();
}

void ShowProgress(Console& console, const ProgressLine& line, uint64_t n) {
  console.MoveTo(line.row, line.column);
  console.SetColor(kBlue);
  console.Print(line.text);
  console.SetColor(kCyan);
  console.PrintLine(PrintedNumber(static_cast<int64_t>(n)) + " ");
  console.Flush();
}

}  // namespace kav
