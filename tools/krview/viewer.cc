#include "viewer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cp437_glyphs.h"
#include "host/failure.h"
#include "host/output_file.h"
#include "host/raw_terminal.h"
#include "host/replacement_file.h"
#include "host/whole_file.h"
#include "html_document.h"
#include "list_screen_check.h"
#include "page_reader.h"
#include "page_terminal.h"
#include "page_text.h"
#include "png_pages.h"

namespace kav::krview {

namespace {

// A list screen of a few hundred pages is well below this; a larger file is
// no list screen.
constexpr size_t kMaxScreenBytes = 16u << 20;

constexpr std::string_view kClearScreen = "\x1b[0m\x1b[H\x1b[2J";

// The whole screen file, refused when it cannot be a list screen.
std::string ReadScreen(const std::string& path) {
  std::string bytes = ReadWholeFile(path, kMaxScreenBytes);
  if (auto why = WhyNotListScreen(bytes)) throw Failure("cannot show", path, *why);
  return bytes;
}

// One page after another with a rule between them, as text or in colour.
void ShowAll(std::string_view screen, bool colour, OutputFile& out) {
  Cp437Glyphs glyphs;
  PageReader pages(screen);
  Page page;
  for (int number = 1; pages.Next(page); ++number) {
    if (number > 1) out.Write(PageRule(number));
    out.Write(colour ? PageToTerminal(page, glyphs) : PageToText(page, glyphs));
  }
  out.Flush();
}

std::string Prompt(int number) {
  return "-- page " + std::to_string(number) + ": any key for the next page, q to quit --";
}

// Says once, on standard error, when the terminal cannot show a whole page.
void WarnWhenTheTerminalIsSmall() {
  std::optional<TerminalSize> size = SizeOfTerminal(kStandardOutput);
  if (!size || (size->rows >= kRows && size->columns >= kColumns)) return;
  OutputFile errors(2, "standard error", OutputFile::WriteErrors::kIgnore);
  errors.Write("krview: warning: the terminal is " + std::to_string(size->columns) + "x" +
               std::to_string(size->rows) + "; a page needs " + std::to_string(kColumns) + "x" +
               std::to_string(kRows) + "\n");
}

// One page at a time on a cleared screen, waiting for a key between pages.
// The page and its prompt fit into the 25 rows: the prompt stands on the
// last row, so the title never scrolls away. With no terminal to read keys
// from, the pages follow one another.
void ShowPaged(std::string_view screen, OutputFile& out) {
  PagingKeyboard keyboard;
  if (!keyboard.fd()) {
    ShowAll(screen, true, out);
    return;
  }
  Cp437Glyphs glyphs;
  RawTerminal terminal(*keyboard.fd(), kStandardOutput);
  PageReader pages(screen);
  Page page;
  Page following;
  bool more = pages.Next(page);
  for (int number = 1; more; ++number) {
    bool last = !pages.Next(following);
    out.Write(kClearScreen);
    std::string drawn = PageToTerminal(page, glyphs);
    if (last) {
      out.Write(drawn);
      break;
    }
    drawn.pop_back();  // no line end after row 25: it would scroll the title away
    out.Write(drawn);
    out.Write("\x1b[" + std::to_string(kRows) + ";1H\x1b[0m\x1b[K" + Prompt(number));
    out.Flush();
    if (terminal.WaitForKey() == PageKey::kQuit) {
      out.Write("\n");
      break;
    }
    page = following;
  }
  out.Write("\x1b[0m");
  out.Flush();
}

void WriteHtml(const Options& options) {
  std::vector<std::string> contents;
  contents.reserve(options.files.size());
  for (const std::string& file : options.files) contents.push_back(ReadScreen(file));
  std::vector<ScreenSource> screens;
  for (size_t i = 0; i < contents.size(); ++i) {
    std::string name = options.files[i];
    size_t cut = name.rfind('/');
    if (cut != std::string::npos) name.erase(0, cut + 1);
    screens.push_back(ScreenSource{name, contents[i]});
  }
  ReplacementFile document(*options.html_file);
  WriteHtmlDocument(screens, document.out());
  document.Commit();
}

}  // namespace

void RunViewer(const Options& options) {
  if (options.html_file) {
    WriteHtml(options);
    return;
  }
  std::string screen = ReadScreen(options.files.front());
  OutputFile out(kStandardOutput, "standard output", OutputFile::WriteErrors::kReport);
  if (options.png_dir) {
    WritePngPages(screen, *options.png_dir, out);
  } else if (!IsTerminal(kStandardOutput)) {
    ShowAll(screen, false, out);
  } else {
    WarnWhenTheTerminalIsSmall();
    if (options.all) {
      ShowAll(screen, true, out);
    } else {
      ShowPaged(screen, out);
    }
  }
  out.Close();
}

}  // namespace kav::krview
