// A page as plain UTF-8 text, for a pipe or a file: no escape sequences.
#pragma once

#include <string>

#include "cp437_glyphs.h"
#include "page.h"

namespace kav::krview {

// kRows lines, each ending in "\n", with the blanks at the end of each line
// left out.
std::string PageToText(const Page& page, const Cp437Glyphs& glyphs);

// The line that stands before page number (from 2 on) when pages follow one
// another: 80 characters, "--- page N " then '-' to the end, and "\n".
std::string PageRule(int number);

}  // namespace kav::krview
