// One self-contained HTML document of list screens, for the board's web
// page: every page of each screen, in order, as PageToHtml draws it, with a
// heading per screen when there are several. UTF-8, with its language and
// a <title> from the lists' titles; no script and nothing fetched: the only
// style is the small sheet inline in its head.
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

// titles are the screens' titles in order, as TitleOfScreen gives them.
void WriteHtmlHead(const std::vector<std::string>& titles, ByteSink& out);
// One screen's section; headed when the document holds several screens.
void WriteHtmlSection(const ScreenSource& screen, const std::string& title, bool headed,
                      const Cp437Glyphs& glyphs, ByteSink& out);
void WriteHtmlEnd(ByteSink& out);

// The three steps for screens that are all in memory.
void WriteHtmlDocument(const std::vector<ScreenSource>& screens, ByteSink& out);

}  // namespace kav::krview
