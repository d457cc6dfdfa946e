/*
 * Checks a request for several levels and writes both lists of each into one directory.
 * IntoRefusal has to run first, since RunLevelsInto does not look for command words itself.
 * RunLevelsInto loads the settings, opens the board into one OpenBoard and hands both to
 * WriteLevelLists for each word in turn, so a level brings only its number, file names and rules.
 */
#include "krlv/lists_into.h"

#include "common/area_caches.h"
#include "common/banner.h"
#include "common/board_files.h"
#include "common/board_paths.h"
#include "common/command_word.h"
#include "common/list_names.h"
#include "common/settings.h"
#include "common/word_items.h"
#include "host/file_ops.h"
#include "host/path_join.h"
#include "host/replacement_file.h"
#include "krlv/level_rules.h"
#include "krlv/level_run.h"
#include "screens/list_writers.h"

namespace kav {

namespace {

// Expects the word as FormCommandWord makes it, because the compare is exact and whole: OFF
// matches, OFF5 does not.
bool IsCommandWord(const std::string& word) {
  return word == "OFF" || word == "M" || word == "MOFF" || word == "FOFF";
}

// What every level's lists are written from, opened once.
struct OpenBoard {
  explicit OpenBoard(const BoardPaths& paths)
      : counts(CountBoard(paths, CountOrder::kAreasFirst)),
        board(paths, counts),
        conference_cache(paths.ConferenceCache()),
        area_cache(paths.AreaCache()) {}

  // Declared before board because members are initialized in declaration order and board is built
  // from counts; swapped, board would be given a value not yet set.
  const BoardCounts counts;
  const BoardFiles board;
  const ConferenceCache conference_cache;
  const AreaCache area_cache;
};

void WriteLevelLists(const std::string& word, const std::string& dir, const Settings& settings,
                     const std::string& title_line, const OpenBoard& opened, Console& console) {
  const float level = ListLevel(word);
  const std::string text = LevelText(level);
  PrintBanner(console, "KAVREN-LV", "Custom creating KAVREN ANSI LISTS for Level: ", word);

  ReplacementFile msgs(JoinHostPath(dir, LevelListName(kMessageListPrefix, text)));
  const screen::MessageListRules message_rules = LevelMessageRules(level, settings);
  // The conference cache is already open, so the path field stays empty: the overload that takes a
  // cache does not read it.
  screen::WriteMessageList(msgs.out(), console, title_line,
                           {opened.board.conferences, opened.counts.conferences, ""}, opened.conference_cache,
                           message_rules);
  msgs.Commit();

  ReplacementFile dirs(JoinHostPath(dir, LevelListName(kFileListPrefix, text)));
  const screen::FileAreaListRules area_rules = LevelFileAreaRules(level, settings);
  screen::WriteFileAreaList(dirs.out(), console, {opened.board.areas, opened.counts.areas, "", settings.file_list_title},
                            opened.area_cache, area_rules);
  dirs.Commit();
}

}  // namespace

std::optional<std::string> IntoRefusal(const IntoRequest& request) {
  if (request.dir.empty()) return "option --into needs a value: DIR";
  if (request.levels.empty()) return "option --into needs a level";
  for (const std::string& level : request.levels)
    if (IsCommandWord(FormCommandWord(level))) return "option --into takes no command word: " + level;
  return std::nullopt;
}

void RunLevelsInto(const IntoRequest& request, Console& console) {
  RequireDirectory(request.dir);
  Settings settings = LoadSettings(console);
  WarnAboutWordItems(settings, WordItemUse::kLevelRun);
  ExtendTitles(settings);
  const BoardPaths paths(settings);
  const OpenBoard opened(paths);
  // A title too long to centre fails before any list is written.
  const std::string title_line = screen::TitleLine(settings.message_list_title);
  // Two words with the same level text, such as 5 and 5.0, name the same files, so the later one
  // replaces the lists of the earlier.
  for (const std::string& level : request.levels)
    WriteLevelLists(FormCommandWord(level), request.dir, settings, title_line, opened, console);
}

}  // namespace kav
