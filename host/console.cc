#include "host/console.h"

#include <charconv>
#include <climits>

#include "host/quoted_file_text.h"

namespace kav {

namespace {

// DOS numbers 0-7 are black, blue, green, cyan, red, magenta, brown, grey;
// ANSI numbers them black, red, green, yellow, blue, magenta, cyan, white.
constexpr int kAnsiOfDos[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int ForegroundCode(int dos_colour) {
  const int c = dos_colour & 15;
  return (c >= 8 ? 90 : 30) + kAnsiOfDos[c & 7];
}

// The longest sequence the console writes is ESC[row;columnH.
constexpr size_t kSequenceRoom = 2 + 2 * 11 + 2;

// A parameter left out of a sequence.
constexpr int kNone = INT_MIN;

}  // namespace

std::string ForegroundSgr(int dos_colour) { return std::to_string(ForegroundCode(dos_colour)) + "m"; }

// Only a terminal gets escape sequences, so in plain mode they are not even
// formatted: the console calls of a progress line then cost next to nothing.
void Console::Sequence(int first, int second, char final_byte) {
  if (mode_ != ConsoleMode::kTerminal) return;
  char text[kSequenceRoom] = {'\x1b', '['};
  char* at = text + 2;
  if (first != kNone) at = std::to_chars(at, text + sizeof text, first).ptr;
  if (second != kNone) {
    *at++ = ';';
    at = std::to_chars(at, text + sizeof text, second).ptr;
  }
  *at++ = final_byte;
  sink_.Write(std::string_view(text, static_cast<size_t>(at - text)));
}

void Console::SetColor(int dos_colour) { Sequence(ForegroundCode(dos_colour), kNone, 'm'); }

void Console::SetBackground(int dos_colour) { Sequence(40 + kAnsiOfDos[dos_colour & 7], kNone, 'm'); }

void Console::MoveTo(int row, int column) { Sequence(row, column, 'H'); }

void Console::Clear() {
  Sequence(2, kNone, 'J');
  Sequence(kNone, kNone, 'H');
}

void Console::ResetMode() { Sequence(0, kNone, 'm'); }

void Console::PrintFileText(std::string_view text) {
  if (mode_ == ConsoleMode::kPlain) {
    Print(text);
    return;
  }
  Print(MaskedControlBytes(text));
}

}  // namespace kav
