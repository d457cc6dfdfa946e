// The byte strings every list screen is made of: colour pairs, the shaded
// bars, the title and heading lines, the opening of a file, the page break,
// the credit line and the end-of-list line. A screen goes to the caller's
// terminal unchanged, so every byte here is deliberate; the board's display
// macros (@CLS@, @MORE@, @MOREON@, @MOREOFF@) are interpreted by the board.
#pragma once

#include <cstddef>
#include <string>

namespace kav::screen {

inline constexpr char kEsc = '\x1b';

// ESC[ followed by `text`.
std::string Escape(const std::string& text);

// The colour pair (foreground f, background b), both 0-7: ESC[3f;4bm.
std::string ColourPair(int foreground, int background);

// ESC[row;columnH.
std::string CursorTo(long long row, long long column);

inline constexpr const char* kCrLf = "\r\n";

// Built once, on first use; none of them depends on a setting.
const std::string& EndOfListLine();  // 103 bytes
const std::string& ShadeBar();       // 23 bytes
const std::string& LineClear();      // 203 bytes: rows 23 down to 3 erased

// The columns between the shades of the title line: the longest title a
// list header holds.
inline constexpr size_t kLongestTitle = 74;

// The title centred between the shades, 80 columns for a title of even
// length. Throws Failure for a title longer than kLongestTitle, which
// would need a negative number of blanks.
std::string TitleLine(const std::string& title);

std::string MessageHeadingLine();
std::string FileHeadingLine();

// ESC[0m then "@CLS@@MOREOFF@": the board clears the caller's screen and
// makes no pauses of its own.
std::string TopOfFileSequence();

// "@MOREON@@MORE@@MOREOFF@" and the line clear: the board pauses, then the
// previous page's rows are erased under the title and heading.
const std::string& PageBreakSequence();

// The footer's credit line; the message list's variant is not placed, the
// file list's is placed on `row`.
std::string MessageCreditLine();
std::string FileCreditLine(long long row);

}  // namespace kav::screen
