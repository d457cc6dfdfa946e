#include "screens/row_text.h"

namespace kav::screen {

void AppendCursorTo(std::string& out, long long row, long long column) {
  // Each number has room for its 20 characters, so the ";" and the "H"
  // always fit.
  constexpr size_t kNumberRoom = 20;
  char text[2 + kNumberRoom + 1 + kNumberRoom + 1] = {'\x1b', '['};
  char* at = std::to_chars(text + 2, text + 2 + kNumberRoom, row).ptr;
  *at++ = ';';
  char* const column_end = at + kNumberRoom;
  at = std::to_chars(at, column_end, column).ptr;
  *at++ = 'H';
  out.append(text, static_cast<size_t>(at - text));
}

int DigitCount(uint64_t n) {
  int digits = 1;
  for (; n >= 10; n /= 10) ++digits;
  return digits;
}

}  // namespace kav::screen
