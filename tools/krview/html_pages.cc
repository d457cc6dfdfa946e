#include "html_pages.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string_view>

#include "common/board_file_names.h"
#include "common/settings.h"
#include "cp437_glyphs.h"
#include "dos/path_lookup.h"
#include "folder_files.h"
#include "host/clock.h"
#include "host/console.h"
#include "host/directory_names.h"
#include "host/environment.h"
#include "host/failure.h"
#include "host/file_facts.h"
#include "host/file_presence.h"
#include "host/output_file.h"
#include "host/path_join.h"
#include "host/replacement_file.h"
#include "html_document.h"
#include "list_screen_check.h"
#include "page_facts.h"

namespace kav::krview {

namespace {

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
  const std::optional<std::string> epoch = EnvironmentValue("SOURCE_DATE_EPOCH");
  facts.made_on = MadeOnDate(epoch ? std::optional<std::string_view>(*epoch) : std::nullopt,
                             static_cast<std::time_t>(WallClockSeconds()));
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
    titles.push_back(TitleOfScreen(ScreenSource{BaseName(file), ReadListScreen(file)}, glyphs));
  }
  ReplacementFile document(target);
  WriteHtmlHead(titles, facts, document.out());
  for (size_t i = 0; i < files.size(); ++i) {
    std::string bytes = ReadListScreen(files[i]);
    WriteHtmlSection(ScreenSource{BaseName(files[i]), bytes}, titles[i], glyphs, document.out());
  }
  WriteHtmlEnd(document.out());
  document.Commit();
  return titles;
}

// The level lists in dir by level, message list first: "msg20.ans",
// "dirs20.ans" under 20.
std::map<long, std::vector<std::string>> LevelListsIn(const std::string& dir) {
  RequireFolder("cannot write the index into", dir);
  const std::optional<std::vector<std::string>> names = DirectoryNames(dir);
  // The listing tells no reason; opening the folder again does.
  if (!names) throw Failure("cannot read", dir, ReadOpenError(dir).value_or("it cannot be listed"));
  std::map<long, std::vector<std::string>> levels;
  for (const std::string& name : *names) {
    std::optional<LevelList> list = LevelListOf(name);
    if (!list) continue;
    std::vector<std::string>& files = levels[list->level];
    files.insert(list->message ? files.begin() : files.end(), JoinHostPath(dir, name));
  }
  return levels;
}

}  // namespace

void WriteHtmlFile(const std::vector<std::string>& files, const std::string& target) {
  Cp437Glyphs glyphs;
  WriteHtmlPage(files, target, FactsOfThePage(glyphs), glyphs);
}

void WriteHtmlIndex(const std::string& dir) {
  Cp437Glyphs glyphs;
  std::map<long, std::vector<std::string>> levels = LevelListsIn(dir);
  PageFacts facts = FactsOfThePage(glyphs);
  std::vector<IndexEntry> entries;
  for (const auto& [level, files] : levels) {
    std::string page = "level-" + std::to_string(level) + ".html";
    std::vector<std::string> titles = WriteHtmlPage(files, JoinHostPath(dir, page), facts, glyphs);
    std::string note;
    for (const std::string& title : titles) note += (note.empty() ? "" : " \xC2\xB7 ") + title;
    entries.push_back(IndexEntry{page, "Level " + std::to_string(level), note});
  }
  ReplacementFile index(JoinHostPath(dir, "index.html"));
  kav::krview::WriteHtmlIndex(entries, facts, index.out());
  index.Commit();
}

}  // namespace kav::krview
