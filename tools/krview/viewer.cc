#include "viewer.h"

#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cp437_glyphs.h"
#include "host/output_file.h"
#include "host/raw_terminal.h"
#include "host/signal_end.h"
#include "html_pages.h"
#include "list_screen_check.h"
#include "page_keys.h"
#include "page_reader.h"
#include "page_terminal.h"
#include "page_text.h"
#include "png_pages.h"

namespace kav::krview {

namespace {

constexpr std::string_view kClearScreen = "\x1b[0m\x1b[H\x1b[2J";

// The last page on a terminal: its rows down to the last one in use, with
// the cursor left at the start of the row below, so nothing scrolls and the
// shell's prompt comes back under the list with its title still on screen.
// A page that uses row 25 stops at its end, with no line end.
std::string LastPageToTerminal(const Page& page, const Cp437Glyphs& glyphs) {
  int rows = RowsInUse(page, glyphs);
  std::string drawn = PageToTerminal(page, glyphs, rows);
  if (rows == kRows) drawn.pop_back();
  return drawn;
}

// Hands out pages one ahead, so the last one is known as it is drawn.
class PagesAhead {
 public:
  explicit PagesAhead(std::string_view screen) : reader_(screen) { more_ = reader_.Next(pages_[0]); }
  // The next page and whether it is the last; false when none is left.
  bool Next(const Page*& page, bool& last) {
    if (!more_) return false;
    page = &pages_[current_];
    current_ ^= 1;
    more_ = reader_.Next(pages_[current_]);
    last = !more_;
    return true;
  }

 private:
  PageReader reader_;
  Page pages_[2];
  int current_ = 0;
  bool more_ = false;
};

// One page after another with a rule between them, as text or in colour.
void ShowAll(std::string_view screen, bool colour, OutputFile& out) {
  Cp437Glyphs glyphs;
  PagesAhead pages(screen);
  const Page* page = nullptr;
  bool last = false;
  for (int number = 1; pages.Next(page, last); ++number) {
    if (number > 1) out.Write(PageRule(number));
    if (!colour) {
      out.Write(PageToText(*page, glyphs));
    } else {
      out.Write(last ? LastPageToTerminal(*page, glyphs) : PageToTerminal(*page, glyphs));
    }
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

// Ctrl-C at the prompt ends the run as the interrupt signal does: the
// signal end puts the terminal back and the program ends by SIGINT (status
// 130).
[[noreturn]] void Interrupt(OutputFile& out) {
  out.Flush();
  EndBySignal(SIGINT);
}

// One page at a time on a cleared screen, waiting for a key between pages.
// The page and its prompt fit into the 25 rows: the prompt stands on the
// last row, so the title never scrolls away, neither while waiting nor
// when the run ends. With no terminal to read keys from, the pages follow
// one another.
void ShowPaged(std::string_view screen, OutputFile& out) {
  PagingKeyboard keyboard;
  if (!keyboard.fd()) {
    ShowAll(screen, true, out);
    return;
  }
  Cp437Glyphs glyphs;
  RawTerminal terminal(*keyboard.fd(), RawTerminal::InterruptKeys::kRead, kStandardOutput);
  PagesAhead pages(screen);
  const Page* page = nullptr;
  bool last = false;
  for (int number = 1; pages.Next(page, last); ++number) {
    out.Write(kClearScreen);
    if (last) {
      out.Write(LastPageToTerminal(*page, glyphs));
      break;
    }
    std::string drawn = PageToTerminal(*page, glyphs);
    drawn.pop_back();  // no line end after row 25: it would scroll the title away
    out.Write(drawn);
    out.Write("\x1b[" + std::to_string(kRows) + ";1H\x1b[0m\x1b[K" + Prompt(number));
    out.Flush();
    PageAnswer answer = WaitForAnswer(*keyboard.fd());
    if (answer == PageAnswer::kInterrupt) Interrupt(out);
    if (answer == PageAnswer::kQuit) {
      out.Write("\r\x1b[0m\x1b[K");  // the prompt goes; the shell's comes back on its row
      break;
    }
  }
  out.Write("\x1b[0m");
  out.Flush();
}

}  // namespace

void RunViewer(const Options& options) {
  if (options.html_index_dir) {
    WriteHtmlIndex(*options.html_index_dir);
    return;
  }
  if (options.html_file) {
    WriteHtmlFile(options.files, *options.html_file);
    return;
  }
  std::string screen = ReadListScreen(options.files.front());
  OutputFile out(kStandardOutput, "standard output", OutputFile::WriteErrors::kLost);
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
