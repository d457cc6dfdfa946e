/*
 * Writes screens as one HTML document, or an index page that links to such pages, piece by piece
 * into a ByteSink. A document needs the order head, sections, end, which WriteHtmlDocument keeps;
 * the index writes its own start and end. Titles travel as plain text and are escaped only where
 * they are written out, so escaping one earlier would double it.
 */
#include "html_document.h"

#include <set>

#include "page_facts.h"
#include "page_html.h"
#include "page_reader.h"
#include "visible_text.h"

namespace kav::krview {

namespace {

// The top row of a page, without the shade and box characters (CP437
// 0xB0-0xDF) and blanks that frame it.
std::string TopRowText(const Page& page, const Cp437Glyphs& glyphs) {
  // Both ends close in on the text, and frame characters between words stay. On a row that is all
  // frame, first reaches 80 while last is still 79, so the result is empty.
  int first = 0;
  int last = kColumns - 1;
  auto framing = [&page](int column) {
    std::uint8_t byte = page.at(0, column).byte;
    return byte == ' ' || IsControlByte(byte) || (byte >= 0xB0 && byte <= 0xDF);
  };
  while (first <= last && framing(first)) ++first;
  while (last >= first && framing(last)) --last;
  std::string title;
  for (int column = first; column <= last; ++column) title += glyphs[page.at(0, column).byte];
  return title;
}

}  // namespace

// Reads only the first page. A screen with no page, or whose top row is all frame, is called by
// its name instead.
std::string TitleOfScreen(const ScreenSource& screen, const Cp437Glyphs& glyphs) {
  PageReader pages(screen.bytes);
  Page page;
  std::string title;
  if (pages.Next(page)) title = TopRowText(page, glyphs);
  return title.empty() ? VisibleText(screen.name) : title;
}

void WriteHtmlStart(const std::string& title, const PageFacts& facts, ByteSink& out) {
  out.Write("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width\">\n<title>");
  out.Write(EscapeHtml(title));
  out.Write("</title>\n<style>");
  out.Write(HtmlStyle());
  out.Write("</style>\n</head>\n<body>\n");
  if (!facts.board.empty()) out.Write("<h1>" + EscapeHtml(facts.board) + "</h1>\n");
  if (!facts.made_on.empty()) out.Write("<p class=\"made\">Made on " + EscapeHtml(facts.made_on) + "</p>\n");
}

void WriteHtmlHead(const std::vector<std::string>& titles, const PageFacts& facts, ByteSink& out) {
  // The titles that differ, in order, joined by a middle dot (U+00B7).
  std::string title;
  std::set<std::string> named;
  for (const std::string& each : titles) {
    // Titles A, B, A give "A · B": the set drops repeats while the string keeps the order of first
    // appearance.
    if (!named.insert(each).second) continue;
    if (!title.empty()) title += " \xC2\xB7 ";
    title += each;
  }
  WriteHtmlStart(title, facts, out);
}

void WriteHtmlSection(const ScreenSource& screen, const std::string& title, const Cp437Glyphs& glyphs,
                      ByteSink& out) {
  std::string heading = SectionHeading(screen.name);
  if (heading.empty()) heading = title;
  out.Write("<section class=\"screen\">\n");
  out.Write("<h2>" + EscapeHtml(heading) + " <small>" + EscapeHtml(VisibleText(screen.name)) + "</small></h2>\n");
  // A fresh reader starts at the first page again, whatever TitleOfScreen has already read.
  PageReader pages(screen.bytes);
  Page page;
  while (pages.Next(page)) out.Write(PageToHtml(page, glyphs));
  out.Write("</section>\n");
}

void WriteHtmlIndex(const std::vector<IndexEntry>& entries, const PageFacts& facts, ByteSink& out) {
  std::string title = facts.board.empty() ? "Lists by level" : facts.board + ": lists by level";
  WriteHtmlStart(title, facts, out);
  out.Write("<h2>Lists by level</h2>\n");
  if (entries.empty()) {
    out.Write("<p>No level lists were found.</p>\n");
  } else {
    out.Write("<ul>\n");
    for (const IndexEntry& entry : entries) {
      out.Write("<li><a href=\"" + EscapeHtml(entry.page) + "\">" + EscapeHtml(entry.text) + "</a>");
      if (!entry.note.empty()) out.Write(" <small>" + EscapeHtml(entry.note) + "</small>");
      out.Write("</li>\n");
    }
    out.Write("</ul>\n");
  }
  WriteHtmlEnd(out);
}

void WriteHtmlEnd(ByteSink& out) { out.Write("</body>\n</html>\n"); }

void WriteHtmlDocument(const std::vector<ScreenSource>& screens, ByteSink& out, const PageFacts& facts) {
  Cp437Glyphs glyphs;
  std::vector<std::string> titles;
  // The head comes before the sections and needs every title, so the titles are gathered in a pass
  // of their own. They stay index for index with the screens, as the section loop relies on.
  for (const ScreenSource& screen : screens) titles.push_back(TitleOfScreen(screen, glyphs));
  WriteHtmlHead(titles, facts, out);
  for (size_t i = 0; i < screens.size(); ++i) WriteHtmlSection(screens[i], titles[i], glyphs, out);
  WriteHtmlEnd(out);
}

}  // namespace kav::krview
