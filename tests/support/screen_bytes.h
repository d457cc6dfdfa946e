// Names for the bytes of a list screen, so that an expected screen in a test
// reads like the screen: ESC "[1m", the shade characters, a row's cursor
// placement, the recurring fixed pieces of every list file.
#pragma once

#include <string>

#include "support/ansi_bytes.h"

#define LIGHT_TO_DARK "\xb0\xb1\xb2"  // light, medium, dark shade
#define DARK_TO_LIGHT "\xb2\xb1\xb0"
#define CHECK_MARK "\xfb"

namespace kav::test {

// ESC[row;columnH.
inline std::string At(long long row, long long column) {
  return ESC "[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

// `count` copies of the byte `byte`.
inline std::string Repeat(size_t count, char byte) { return std::string(count, byte); }

// `text` padded with blanks to `width`, as a cache holds a name.
inline std::string Padded(const std::string& text, size_t width) {
  return text + std::string(width - text.size(), ' ');
}

// A count text as the cache holds it: right-aligned in 25 characters.
inline std::string CountText(const std::string& digits) { return Repeat(25 - digits.size(), ' ') + digits; }

// Rows 23 down to 3 erased, the bottom one first.
inline std::string LineClear() {
  std::string bytes;
  for (int row = 23; row >= 3; --row) bytes += At(row, 1) + ESC "[K";
  return bytes;
}

inline const std::string kTopOfFile = ESC "[0m@CLS@@MOREOFF@";
inline const std::string kShadeBar = ESC "[0m" ESC "[34;40m" LIGHT_TO_DARK ESC "[37;44m";
inline const std::string kPageBreak = "@MOREON@@MORE@@MOREOFF@" + LineClear();
inline const std::string kEndOfList =
    Repeat(68, ' ') + ESC "[1m" ESC "[5m" ESC "[37;40mEND OF LIST" ESC "[3A" ESC "[0m";

// The title between the shades, for a title of even length.
inline std::string Title(const std::string& title) {
  std::string pad(37 - title.size() / 2, ' ');
  return kShadeBar + pad + title + pad + ESC "[34;40m" DARK_TO_LIGHT;
}

inline const std::string kMessageHeading =
    At(2, 1) + ESC "[30;41mAREA" ESC "[30;42mConference Name" + Repeat(20, ' ') +
    ESC "[32;46m" DARK_TO_LIGHT ESC "[30;46m Network Name" LIGHT_TO_DARK ESC "[34;40m  ALIAS  "
    ESC "[33;40m" LIGHT_TO_DARK ESC "[1m" ESC "[33;43mHi Msg#" ESC "[0m" ESC "[33;40m" DARK_TO_LIGHT;

inline const std::string kFileHeading =
    At(2, 1) + ESC "[30;41mAREA" ESC "[30;46m ------- Contains ------- " ESC "[36;40m" DARK_TO_LIGHT +
    Repeat(18, ' ') + ESC "[35;40m" LIGHT_TO_DARK ESC "[1m" ESC "[33;45m FILES " ESC "[0m"
    ESC "[35;40m" DARK_TO_LIGHT "   " ESC "[32;40m" LIGHT_TO_DARK ESC "[1m" ESC "[36;42m BYTES " ESC "[0m"
    ESC "[32;40m" DARK_TO_LIGHT;

// The message list's footer: the credit line where the cursor stands, then
// the end-of-list line.
inline const std::string kMessageFooter = ESC "[1m" ESC "[30;40mKAV-REN 3.0 - TriBBS ANSI list maker"
                                          ESC "[34;40m" + Repeat(43, '\xc4') + CRLF + kEndOfList + CRLF;

// The file list's footer on `row`: credit line, "TOTALS >", the two totals
// right-aligned (bytes end in column 79, files in column 60), end of list.
inline std::string FileFooter(long long row, const std::string& bytes, const std::string& files) {
  return ESC "[1m" + At(row, 1) + ESC "[30;40mKAV-REN 3.0 - TriBBS ANSI list maker     " ESC "[34;40m" +
         Repeat(37, '\xc4') + CRLF + ESC "[1m" + At(row, 40) + ESC "[34;40mTOTALS >" CRLF + ESC "[1m" +
         At(row, 80 - static_cast<long long>(bytes.size())) + ESC "[32;40m" + bytes + CRLF + ESC "[1m" +
         At(row, 61 - static_cast<long long>(files.size())) + ESC "[33;40m" + files + CRLF + kEndOfList + CRLF;
}

}  // namespace kav::test
