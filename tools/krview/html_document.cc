#include "html_document.h"

#include <set>

#include "cp437_glyphs.h"
#include "page_html.h"
#include "page_reader.h"

namespace kav::krview {

namespace {

// The list's title: the top row of its first page, without the shade and
// box characters (CP437 0xB0-0xDF) and blanks that frame it.
std::string TitleOf(const Page& page, const Cp437Glyphs& glyphs) {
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

void WriteHtmlDocument(const std::vector<ScreenSource>& screens, ByteSink& out) {
  Cp437Glyphs glyphs;
  // The body comes first, page by page, so each screen is read once and its
  // title is known for the head.
  std::string body;
  std::vector<std::string> titles;
  for (const ScreenSource& screen : screens) {
    PageReader pages(screen.bytes);
    Page page;
    std::string pages_html;
    std::string title;
    for (int number = 1; pages.Next(page); ++number) {
      if (number == 1) title = TitleOf(page, glyphs);
      pages_html += PageToHtml(page, glyphs);
    }
    if (title.empty()) title = screen.name;
    titles.push_back(title);
    body += "<section class=\"screen\">\n";
    if (screens.size() > 1) body += "<h2>" + EscapeHtml(title) + " <small>" + EscapeHtml(screen.name) + "</small></h2>\n";
    body += pages_html;
    body += "</section>\n";
  }

  // The titles that differ, in order, joined by a middle dot (U+00B7).
  std::string title;
  std::set<std::string> named;
  for (const std::string& each : titles) {
    if (!named.insert(each).second) continue;
    if (!title.empty()) title += " \xC2\xB7 ";
    title += each;
  }
  out.Write("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width\">\n<title>");
  out.Write(EscapeHtml(title));
  out.Write("</title>\n<style>");
  out.Write(HtmlStyle());
  out.Write("</style>\n</head>\n<body>\n");
  out.Write(body);
  out.Write("</body>\n</html>\n");
}

}  // namespace kav::krview
