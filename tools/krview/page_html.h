// A page as HTML for a web browser: one <pre class="page"> of 25 lines of
// 80 cells, each line one text line. Runs of cells with the same attributes
// share one <span>; the page's own colours (light grey on black) need none.
// Every cell's text is escaped, so no byte of a list reaches the page as
// markup. The classes are the ones kHtmlStyle defines.
#pragma once

#include <string>

#include "cell.h"
#include "cp437_glyphs.h"
#include "page.h"

namespace kav::krview {

// The style sheet the classes of PageToHtml need: the grid, the palette,
// blink (stopped under prefers-reduced-motion) and the rule between pages.
std::string HtmlStyle();

// The text with &, <, >, " and ' written as character references.
std::string EscapeHtml(std::string_view text);

std::string PageToHtml(const Page& page, const Cp437Glyphs& glyphs);

}  // namespace kav::krview
