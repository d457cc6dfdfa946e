#include "viewer.h"

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/board_file_names.h"
#include "common/settings.h"
#include "cp437_glyphs.h"
#include "host/console.h"
#include "host/file_presence.h"
#include "host/failure.h"
#include "host/output_file.h"
#include "host/path_lookup.h"
#include "host/raw_terminal.h"
#include "host/replacement_file.h"
#include "host/whole_file.h"
#include "html_document.h"
#include "list_screen_check.h"
#include "page_facts.h"
#include "page_keys.h"
#include "page_reader.h"
#include "page_terminal.h"
#include "page_text.h"
#include "png_pages.h"

namespace kav::krview {

namespace fs = std::filesystem;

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
// raw terminal's handler puts the terminal back and the program ends by
// SIGINT (status 130). Should the signal come back, the run ends all the
// same.
[[noreturn]] void Interrupt(OutputFile& out) {
  out.Flush();
  std::raise(SIGINT);
  throw Interrupted{};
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
  RawTerminal terminal(*keyboard.fd(), kStandardOutput);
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

// The file's name without its directory, as the page names it.
std::string BaseName(const std::string& path) {
  size_t cut = path.rfind('/');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Bytes that go nowhere: LoadSettings's console line is not krview's to show.
class Discard final : public ByteSink {
 public:
  void Write(std::string_view) override {}
};

std::string Utf8Of(std::string_view cp437, const Cp437Glyphs& glyphs) {
  std::string text;
  for (char c : cp437) text += glyphs[static_cast<std::uint8_t>(c)];
  return text;
}

// What the published pages tell besides the screens: the board's name from
// the list titles of KAVREN.CFG in the working directory (none when there
// is no such file), and the day.
PageFacts FactsOfThePage(const Cp437Glyphs& glyphs) {
  PageFacts facts;
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  facts.made_on = MadeOnDate(epoch ? std::optional<std::string_view>(epoch) : std::nullopt, std::time(nullptr));
  std::string config = ResolvePath(kConfigFileName, DriveMap{});
  if (IsMissingFromItsDirectory(config)) return facts;
  Discard nothing;
  Console console(nothing, ConsoleMode::kPlain);
  Settings settings = LoadSettings(console, config);
  facts.board = BoardNameOf(Utf8Of(settings.file_list_title, glyphs), Utf8Of(settings.message_list_title, glyphs));
  return facts;
}

// One page of the files, replacing `target` whole. Every file is read and
// checked before anything is written, then read again for its pages, so
// one screen at a time is in memory. The titles are handed back.
std::vector<std::string> WriteHtmlPage(const std::vector<std::string>& files, const std::string& target,
                                       const PageFacts& facts, const Cp437Glyphs& glyphs) {
  std::vector<std::string> titles;
  for (const std::string& file : files) {
    titles.push_back(TitleOfScreen(ScreenSource{BaseName(file), ReadScreen(file)}, glyphs));
  }
  ReplacementFile document(target);
  WriteHtmlHead(titles, facts, document.out());
  for (size_t i = 0; i < files.size(); ++i) {
    std::string bytes = ReadScreen(files[i]);
    WriteHtmlSection(ScreenSource{BaseName(files[i]), bytes}, titles[i], glyphs, document.out());
  }
  WriteHtmlEnd(document.out());
  document.Commit();
  return titles;
}

void WriteHtml(const Options& options) {
  Cp437Glyphs glyphs;
  WriteHtmlPage(options.files, *options.html_file, FactsOfThePage(glyphs), glyphs);
}

// The level lists in dir by level, message list first: "msg20.ans",
// "dirs20.ans" under 20.
std::map<long, std::vector<std::string>> LevelListsIn(const std::string& dir) {
  std::error_code error;
  fs::file_status status = fs::status(dir, error);
  if (error) throw Failure("cannot write the index into", dir, error.message());
  if (!fs::is_directory(status)) throw Failure("cannot write the index into", dir, "not a directory");
  std::map<long, std::vector<std::string>> levels;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    std::optional<LevelList> list = LevelListOf(name);
    if (!list) continue;
    std::vector<std::string>& files = levels[list->level];
    files.insert(list->message ? files.begin() : files.end(), (fs::path(dir) / name).string());
  }
  if (error) throw Failure("cannot read", dir, error.message());
  return levels;
}

// DIR/level-L.html for each level with lists in DIR, then DIR/index.html
// linking them, each replaced whole.
void PublishIndex(const Options& options) {
  const std::string& dir = *options.html_index_dir;
  Cp437Glyphs glyphs;
  std::map<long, std::vector<std::string>> levels = LevelListsIn(dir);
  PageFacts facts = FactsOfThePage(glyphs);
  std::vector<IndexEntry> entries;
  for (const auto& [level, files] : levels) {
    std::string page = "level-" + std::to_string(level) + ".html";
    std::vector<std::string> titles = WriteHtmlPage(files, (fs::path(dir) / page).string(), facts, glyphs);
    std::string note;
    for (const std::string& title : titles) note += (note.empty() ? "" : " \xC2\xB7 ") + title;
    entries.push_back(IndexEntry{page, "Level " + std::to_string(level), note});
  }
  ReplacementFile index((fs::path(dir) / "index.html").string());
  WriteHtmlIndex(entries, facts, index.out());
  index.Commit();
}

}  // namespace

void RunViewer(const Options& options) {
  if (options.html_index_dir) {
    PublishIndex(options);
    return;
  }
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
