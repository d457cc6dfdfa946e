// A page in colour for a terminal that understands SGR and UTF-8: every cell
// is drawn, blanks included, so backgrounds show as on the caller's screen.
// Bold is drawn as the bright foreground colours 90-97 (what the caller's
// terminal shows) rather than SGR 1, which many terminals draw as a heavier
// font; blink is SGR 5.
#pragma once

#include <string>

#include "cell.h"
#include "cp437_glyphs.h"
#include "page.h"

namespace kav::krview {

// The first `rows` rows of the page (all kRows by default) as lines from
// the cursor's line on, each ending in a reset and "\n".
std::string PageToTerminal(const Page& page, const Cp437Glyphs& glyphs, int rows = kRows);

// How many rows from the top a page shows anything in: rows below hold
// only blanks on black, which look the same drawn or not.
int RowsInUse(const Page& page, const Cp437Glyphs& glyphs);

}  // namespace kav::krview
