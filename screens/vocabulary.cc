/*
 * Builds a list screen's fixed texts as strings and writes nothing itself. Escape, ColourPair and
 * CursorTo make the small pieces, which the line functions join in display order. Colour and bold
 * carry over from one piece to the next, so a change to one line can alter how the text after it
 * looks.
 */
#include "screens/vocabulary.h"

#include "common/product_identity.h"
#include "host/failure.h"
#include "screens/escape_pieces.h"
#include "screens/row_text.h"

namespace kav::screen {

namespace {

// The credit texts after the product name and version: 25 characters in the
// message list, 30 in the file list (its last five blanks lie under
// "TOTALS >").
constexpr char kMessageCreditText[] = " - TriBBS ANSI list maker";
constexpr char kFileCreditText[] = " - TriBBS ANSI list maker     ";
static_assert(sizeof kMessageCreditText - 1 == 25);
static_assert(sizeof kFileCreditText - 1 == 30);

// The product's name in the credit lines, before the version.
constexpr char kProductName[] = "KAV-REN ";

std::string Bytes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s += static_cast<char>(c);
  return s;
}

// Constructed at run time during static initialisation, so the functions using them must not be
// called from another file's static initialiser.
const std::string kLightToDark = Bytes({176, 177, 178});
const std::string kDarkToLight = Bytes({178, 177, 176});

}  // namespace

std::string Escape(const std::string& text) { return std::string(1, kEsc) + "[" + text; }

std::string ColourPair(int foreground, int background) {
  std::string text = "\x1b[3";
  AppendNumber(text, foreground);
  text += ";4";
  AppendNumber(text, background);
  text += 'm';
  return text;
}

std::string CursorTo(long long row, long long column) {
  std::string text;
  AppendCursorTo(text, row, column);
  return text;
}

const std::string& EndOfListLine() {
  // 68 blanks and the 11 characters of the text fill 79 columns, one short of wrapping an
  // 80-column row.
  static const std::string line = std::string(68, ' ') + std::string(kBoldPiece) + std::string(kBlinkPiece) +
                                  std::string(kColour<7, 0>) + "END OF LIST" + std::string(kUpThreePiece) +
                                  std::string(kResetPiece);
  return line;
}

const std::string& ShadeBar() {
  static const std::string bar = Escape("0m") + ColourPair(4, 0) + kLightToDark + ColourPair(7, 4);
  return bar;
}

const std::string& LineClear() {
  static const std::string clear = [] {
    std::string text;
    // Counting down leaves the cursor at column 1 of row 3, the first list row.
    for (int row = 23; row >= 3; --row) text += CursorTo(row, 1) + Escape("K");
    return text;
  }();
  return clear;
}

std::string TitleLine(const std::string& title) {
  // Signed, since an unsigned difference would wrap instead of going negative. A title of 10 gets
  // 37 - 5 = 32 blanks on each side: 74 columns, 80 with the two shades.
  long long blanks = static_cast<long long>(kLongestTitle / 2) - static_cast<long long>(title.size()) / 2;
  if (blanks < 0)
    throw Failure("cannot centre the list title", "",
                  "longer than " + std::to_string(kLongestTitle) + " characters: \"" + title + "\"");
  std::string pad(static_cast<size_t>(blanks), ' ');
  return ShadeBar() + pad + title + pad + ColourPair(4, 0) + kDarkToLight;
}

std::string MessageHeadingLine() {
  // The visible text must add up to 80 columns: 4 + 15 + 20 + 3 + 13 + 3 + 9 + 3 + 7 + 3.
  return CursorTo(2, 1) + ColourPair(0, 1) + "AREA" + ColourPair(0, 2) + "Conference Name" +
         std::string(20, ' ') + ColourPair(2, 6) + kDarkToLight + ColourPair(0, 6) + " Network Name" +
         kLightToDark + ColourPair(4, 0) + "  ALIAS  " + ColourPair(3, 0) + kLightToDark + Escape("1m") +
         ColourPair(3, 3) + "Hi Msg#" + Escape("0m") + ColourPair(3, 0) + kDarkToLight;
}

std::string FileHeadingLine() {
  // Also 80 columns. ColourPair leaves bold on, so each bold label needs the ESC[0m after it
  // before the closing shade is drawn.
  return CursorTo(2, 1) + ColourPair(0, 1) + "AREA" + ColourPair(0, 6) + " ------- Contains ------- " +
         ColourPair(6, 0) + kDarkToLight + std::string(18, ' ') + ColourPair(5, 0) + kLightToDark +
         Escape("1m") + ColourPair(3, 5) + " FILES " + Escape("0m") + ColourPair(5, 0) + kDarkToLight +
         "   " + ColourPair(2, 0) + kLightToDark + Escape("1m") + ColourPair(6, 2) + " BYTES " +
         Escape("0m") + ColourPair(2, 0) + kDarkToLight;
}

std::string TopOfFileSequence() { return Escape("0m") + "@CLS@@MOREOFF@"; }

const std::string& PageBreakSequence() {
  static const std::string page_break = "@MOREON@@MORE@@MOREOFF@" + LineClear();
  return page_break;
}

std::string MessageCreditLine() {
  // Takes 8 + 25 + 43 = 76 columns besides the version, so a version longer than four characters
  // would pass column 80.
  return Escape("1m") + ColourPair(0, 0) + kProductName + kProgramVersion + kMessageCreditText +
         ColourPair(4, 0) + std::string(43, static_cast<char>(196)) + kCrLf;
}

std::string FileCreditLine(long long row) {
  // Bold turns the black-on-black credit dark grey; without it the text would be invisible.
  return Escape("1m") + CursorTo(row, 1) + ColourPair(0, 0) + kProductName + kProgramVersion +
         kFileCreditText + ColourPair(4, 0) + std::string(37, static_cast<char>(196)) + kCrLf;
}

}  // namespace kav::screen
