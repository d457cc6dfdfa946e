/*
 * Draws the update run's screen on the console it is given; the header has to come before the
 * progress lines, since its clear would wipe them.
 */
#include "kavren/update_console.h"

#include "common/product_identity.h"

namespace kav {

namespace {
constexpr int kLightCyan = 11, kYellow = 14, kWhite = 15;
}  // namespace

void ShowUpdateHeader(Console& console) {
  console.Clear();
  console.SetColor(kYellow);
  console.Print("KAV-REN ");
  console.SetColor(kWhite);
  console.PrintLine(kProgramVersion);
  console.SetColor(kLightCyan);
  console.PrintLine("Updating File & Message Area Data...");
  // Flushed in every console mode, unlike the progress lines.
  console.Flush();
}

void ShowUpdateProgress(Console& console, const ProgressLine& line, uint64_t n) {
  ShowProgress(console, line, n);
  if (console.mode() == ConsoleMode::kTerminal) console.Flush();
}

}  // namespace kav
