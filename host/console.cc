#include "host/console.h"

namespace kav {

namespace {
// DOS numbers 0-7 are black, blue, green, cyan, red, magenta, brown, grey;
// ANSI numbers them black, red, green, yellow, blue, magenta, cyan, white.
constexpr int kAnsiOfDos[8] = {0, 4, 2, 6, 1, 5, 3, 7};
}  // namespace

std::string ForegroundSgr(int dos_colour) {
  int c = dos_colour & 15;
  int base = c >= 8 ? 90 : 30;
  return std::to_string(base + kAnsiOfDos[c & 7]) + "m";
}

void Console::Escape(std::string_view sequence) {
  if (mode_ != ConsoleMode::kTerminal) return;
  std::string text = "\x1b[";
  text += sequence;
  sink_.Write(text);
}

void Console::SetColor(int dos_colour) { Escape(ForegroundSgr(dos_colour)); }

void Console::SetBackground(int dos_colour) {
  Escape(std::to_string(40 + kAnsiOfDos[dos_colour & 7]) + "m");
}

void Console::MoveTo(int row, int column) {
  Escape(std::to_string(row) + ";" + std::to_string(column) + "H");
}

void Console::Clear() {
  Escape("2J");
  Escape("H");
}

void Console::ResetMode() { Escape("0m"); }

namespace {
bool IsControlByte(unsigned char c) { return c < 0x20 || c == 0x7f; }
}  // namespace

void Console::PrintFileText(std::string_view text) {
  if (mode_ == ConsoleMode::kPlain) {
    Print(text);
    return;
  }
  std::string shown(text);
  for (char& c : shown)
    if (IsControlByte(static_cast<unsigned char>(c))) c = '?';
  Print(shown);
}

}  // namespace kav
