// A page as a clean ANSI byte stream in code page 437, the input of the PNG
// renderer: an explicit SGR wherever the attributes change (and at the start
// of each row), then every cell's byte. Rows carry no line ends: each row
// holds exactly 80 cells, and an ANSI renderer wraps after column 80 by
// itself (libansilove wraps at once, so a CRLF there would add an empty
// row). Control bytes become blanks, as in every view; they must not reach
// the renderer anyway, which acts on some of them (SUB ends its picture).
#pragma once

#include <string>

#include "cell.h"
#include "page.h"

namespace kav::krview {

std::string PageToAnsi(const Page& page);

}  // namespace kav::krview
