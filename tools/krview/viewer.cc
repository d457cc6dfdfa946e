#include "viewer.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>

#include "buffered_writer.h"
#include "cp437_glyphs.h"
#include "krview_error.h"
#include "list_screen_check.h"
#include "page_reader.h"
#include "page_terminal.h"
#include "page_text.h"
#include "png_pages.h"
#include "raw_terminal.h"
#include "screen_file.h"

namespace krview {

namespace {

constexpr std::string_view kClearScreen = "\x1b[0m\x1b[H\x1b[2J";

// One page after another with a rule between them, as text or in colour.
void showAll(std::string_view screen, bool colour, BufferedWriter& out) {
  Cp437Glyphs glyphs;
  PageReader pages(screen);
  Page page;
  for (int number = 1; pages.next(page); ++number) {
    if (number > 1) out.write(pageRule(number));
    out.write(colour ? pageToTerminal(page, glyphs) : pageToText(page, glyphs));
  }
  out.flush();
}

// Where keys come from: standard input when it is the terminal, otherwise
// the controlling terminal. Closes what it opened.
class Keyboard {
 public:
  Keyboard() {
    if (::isatty(STDIN_FILENO)) {
      fd_ = STDIN_FILENO;
    } else {
      fd_ = ::open("/dev/tty", O_RDONLY | O_CLOEXEC | O_NOCTTY);
      owned_ = fd_ >= 0;
    }
  }
  ~Keyboard() {
    if (owned_) ::close(fd_);
  }
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;
  std::optional<int> fd() const { return fd_ >= 0 ? std::optional<int>(fd_) : std::nullopt; }

 private:
  int fd_ = -1;
  bool owned_ = false;
};

std::string prompt(int number) {
  return "\x1b[0m-- page " + std::to_string(number) + ": any key for the next page, q to quit --";
}

// One page at a time on a cleared screen, waiting for a key between pages.
// With no terminal to read keys from, the pages follow one another.
void showPaged(std::string_view screen, BufferedWriter& out) {
  Keyboard keyboard;
  if (!keyboard.fd()) {
    showAll(screen, true, out);
    return;
  }
  Cp437Glyphs glyphs;
  RawTerminal terminal(*keyboard.fd(), STDOUT_FILENO);
  PageReader pages(screen);
  Page page;
  Page following;
  bool more = pages.next(page);
  for (int number = 1; more; ++number) {
    bool last = !pages.next(following);
    out.write(kClearScreen);
    out.write(pageToTerminal(page, glyphs));
    if (last) break;
    out.write(prompt(number));
    out.flush();
    if (terminal.waitForKey() == Key::Quit) {
      out.write("\n");
      break;
    }
    page = following;
  }
  out.write("\x1b[0m");
  out.flush();
}

}  // namespace

void runViewer(const Options& options) {
  std::string screen = readScreenFile(options.file);
  if (auto why = whyNotListScreen(screen)) throw KrviewError(options.file + ": " + *why);

  BufferedWriter out(STDOUT_FILENO, "standard output");
  if (options.pngDir) {
    writePngPages(screen, *options.pngDir, out);
  } else if (!::isatty(STDOUT_FILENO)) {
    showAll(screen, false, out);
  } else if (options.all) {
    showAll(screen, true, out);
  } else {
    showPaged(screen, out);
  }
}

}  // namespace krview
