#include "screens/row_text.h"

namespace kav::screen {

namespace {

// Room for the 20 characters of any 64-bit number.
constexpr size_t kNumberRoom = 20;

// Writes the decimal digits of `value` at `at`; rows and columns of a
// screen take the short way.
char* PutNumber(char* at, long long value) {
  if (value >= 0 && value < 100) {
    if (value >= 10) *at++ = static_cast<char>('0' + value / 10);
    *at++ = static_cast<char>('0' + value % 10);
    return at;
  }
  return std::to_chars(at, at + kNumberRoom, value).ptr;
}

}  // namespace

void AppendCursorTo(std::string& out, long long row, long long column) {
  char text[2 + kNumberRoom + 1 + kNumberRoom + 1] = {'\x1b', '['};
  char* at = PutNumber(text + 2, row);
  *at++ = ';';
  at = PutNumber(at, column);
  *at++ = 'H';
  out.append(text, static_cast<size_t>(at - text));
}

}  // namespace kav::screen
