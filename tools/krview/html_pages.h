// The HTML files krview publishes: one page of the list screens named, or
// for a folder of level lists a page per level and an index of them. The
// board's name comes from KAVREN.CFG in the working directory when there is
// one, the day from SOURCE_DATE_EPOCH or the clock (see page_facts.h).
#pragma once

#include <string>
#include <vector>

namespace kav::krview {

// One page of the files, in order, replacing target whole. Every file is
// checked before anything is written. Throws Failure.
void WriteHtmlFile(const std::vector<std::string>& files, const std::string& target);

// DIR/level-L.html for each level whose lists (msgL.ans, dirsL.ans) stand
// in dir, as WriteHtmlFile makes it, then DIR/index.html with one link a
// level; each replaced whole. A missing dir is a Failure.
void WriteHtmlIndex(const std::string& dir);

}  // namespace kav::krview
