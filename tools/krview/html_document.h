// One self-contained HTML document of list screens, for the board's web
// page: the board's name and the day it was made, then every page of each
// screen, in order, as PageToHtml draws it, under a heading per screen.
// UTF-8, with its language and a <title> from the lists' titles; no script
// and nothing fetched: the only style is the small sheet inline in its head.
//
// The document is written in three steps (head, one section a screen, end)
// and each page goes out as soon as it is made, so neither the pages nor
// more than one screen need be held at once, however many pages there are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cp437_glyphs.h"
#include "host/output_file.h"

namespace kav::krview {

struct ScreenSource {
  std::string name;         // shown in the heading (the file's name, any bytes)
  std::string_view bytes;   // the list screen
};

// The list's title: the top row of its first page without the frame around
// it; the screen's name (made visible text) when that row is blank.
std::string TitleOfScreen(const ScreenSource& screen, const Cp437Glyphs& glyphs);

// What the page tells besides its screens; either may be empty, and is
// then left out.
struct PageFacts {
  std::string board;    // the board's name, UTF-8
  std::string made_on;  // the day it was made, YYYY-MM-DD
};

// The start of a page up to its body's first element: the document's
// <title>, then the board's name as the top heading and the day made.
void WriteHtmlStart(const std::string& title, const PageFacts& facts, ByteSink& out);

// titles are the screens' titles in order, as TitleOfScreen gives them.
void WriteHtmlHead(const std::vector<std::string>& titles, const PageFacts& facts, ByteSink& out);
// One screen's section, under its heading (SectionHeading of its name, or
// its title when the name is no list's) with its file name.
void WriteHtmlSection(const ScreenSource& screen, const std::string& title, const Cp437Glyphs& glyphs,
                      ByteSink& out);
void WriteHtmlEnd(ByteSink& out);

// One entry of the index of level pages: the page's file name, beside the
// index, and the text of its link.
struct IndexEntry {
  std::string page;
  std::string text;
  std::string note;  // shown after the link (the lists' titles); may be empty
};

// The index of the level pages: the board's name, the day, and one link a
// level in the order given.
void WriteHtmlIndex(const std::vector<IndexEntry>& entries, const PageFacts& facts, ByteSink& out);

// The three steps for screens that are all in memory.
void WriteHtmlDocument(const std::vector<ScreenSource>& screens, ByteSink& out, const PageFacts& facts = {});

}  // namespace kav::krview
