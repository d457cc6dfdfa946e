/*
 * Turns a page's cells into HTML text and supplies the style sheet that colours it. PageToHtml
 * cuts each row into runs of equal attributes, ClassesOf names the classes of a run, and HtmlStyle
 * defines a rule for each of those names. The two sides share the palette order and the default
 * colours, so a change to either has to be made in both.
 */
#include "page_html.h"

namespace kav::krview {

namespace {

// The 16 colours of the VGA text mode, in its order (0 black, 1 blue, 2
// green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey), as CSS hex
// colours: 8-15 are the bright ones a bold foreground shows.
constexpr const char* kVgaColours[16] = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff",
};

// Palette indices of the colours that get no class and no rule. The pre.page rule in HtmlStyle
// spells out the same two, #aaaaaa and #000000, and must change with them.
constexpr int kDefaultForeground = 7;
constexpr int kDefaultBackground = 0;

// ANSI colour order (red first) to the VGA palette's (blue first).
constexpr int kVgaIndex[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Bold picks the bright half of the palette: ANSI red 1 becomes 4, and 12 when bold. The mask
// keeps the lookup inside the table's eight entries.
int ForegroundIndex(const Attributes& attributes) {
  return kVgaIndex[attributes.foreground & 7] + (attributes.bold ? 8 : 0);
}
int BackgroundIndex(const Attributes& attributes) { return kVgaIndex[attributes.background & 7]; }

// The classes a run of these attributes takes; empty for the page's own.
std::string ClassesOf(const Attributes& attributes) {
  // Bold red on blue that blinks gives "f12 b1 k"; plain light grey on black gives "".
  std::string classes;
  auto add = [&classes](const std::string& name) {
    if (!classes.empty()) classes += ' ';
    classes += name;
  };
  int foreground = ForegroundIndex(attributes);
  int background = BackgroundIndex(attributes);
  if (foreground != kDefaultForeground) add("f" + std::to_string(foreground));
  if (background != kDefaultBackground) add("b" + std::to_string(background));
  if (attributes.blink) add("k");
  return classes;
}

}  // namespace

std::string HtmlStyle() {
  // The spans are inline blocks so that a background fills the full 19px line and leaves no gap
  // between rows. steps(1) makes blinking text jump between shown and hidden without fading. The
  // reduced-motion rule must follow the .k rule, since with equal specificity the later one wins.
  std::string css =
      "body{margin:16px;background:#1c1c1c;color:#ddd;font-family:sans-serif}"
      "h1{font-size:24px;margin:0 0 4px}"
      "h2{font-size:18px;margin:24px 0 8px}"
      ".made{margin:0;color:#aaa;font-size:14px}"
      "a{color:#55ffff}"
      ".screen{display:inline-block}"
      "pre.page{margin:0;font:16px/19px 'DejaVu Sans Mono',monospace;color:#aaaaaa;background:#000000;"
      "border:1px solid #777777;width:max-content}"
      "pre.page+pre.page{border-top:0}"
      "pre.page span{display:inline-block;vertical-align:top}"
      ".k{animation:blink 1s steps(1) infinite}"
      "@keyframes blink{50%{color:transparent}}"
      "@media (prefers-reduced-motion:reduce){.k{animation:none}}";
  for (int i = 0; i < 16; ++i) {
    if (i != kDefaultForeground) css += std::string(".f") + std::to_string(i) + "{color:" + kVgaColours[i] + "}";
  }
  // Eight rules are enough here, as BackgroundIndex never adds the bright offset.
  for (int i = 0; i < 8; ++i) {
    if (i != kDefaultBackground) css += std::string(".b") + std::to_string(i) + "{background:" + kVgaColours[i] + "}";
  }
  return css;
}

// One pass over the input, so the & of a reference just written is not escaped again. UTF-8 passes
// through whole, because bytes of multi-byte characters never equal these ASCII ones.
std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c; break;
    }
  }
  return out;
}

std::string PageToHtml(const Page& page, const Cp437Glyphs& glyphs) {
  std::string out = "<pre class=\"page\">";
  for (int row = 0; row < kRows; ++row) {
    // The line end goes between rows and outside any span, giving 24 for 25 rows.
    if (row > 0) out += '\n';
    int column = 0;
    while (column < kColumns) {
      const Attributes& attributes = page.at(row, column).attributes;
      std::string run;
      int end = column;
      // The first cell always matches itself, so each run holds at least one cell and the outer
      // loop advances. A run ends with its row even if the next row starts with the same
      // attributes.
      while (end < kColumns && page.at(row, end).attributes == attributes) {
        run += glyphs[page.at(row, end).byte];
        ++end;
      }
      std::string classes = ClassesOf(attributes);
      if (classes.empty()) {
        out += EscapeHtml(run);
      } else {
        out += "<span class=\"" + classes + "\">" + EscapeHtml(run) + "</span>";
      }
      column = end;
    }
  }
  out += "</pre>\n";
  return out;
}

}  // namespace kav::krview
