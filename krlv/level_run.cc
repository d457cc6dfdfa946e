/*
 * Turns one command word into the message and file area screens of a security level. RunLevel
 * reads the settings, runs the deletion step, then has the level's rules filter the board's
 * records into two replacement files, each with its own Commit. The word itself steers OFF and M,
 * while its number picks the file names and the rules.
 */
#include "krlv/level_run.h"

#include <memory>

#include "common/area_caches.h"
#include "common/banner.h"
#include "common/board_files.h"
#include "common/board_paths.h"
#include "common/drop_file.h"
#include "common/number_text.h"
#include "common/settings.h"
#include "common/deletion_step.h"
#include "common/word_items.h"
#include "host/replacement_file.h"
#include "krlv/level_rules.h"
#include "screens/list_writers.h"

namespace kav {

float ListLevel(const std::string& command_word) { return ReadDropNumber(command_word); }

std::string LevelText(float level) { return TrimmedNumber(level); }

void RunLevel(const std::string& word, Console& console) {
  const float level = ListLevel(word);
  Settings settings = LoadSettings(console);
  WarnAboutWordItems(settings, WordItemUse::kLevelRun);
  ExtendTitles(settings);
  const BoardPaths paths(settings);
  ReadCallerInfo(console, paths);  // read as kavren reads it; no value is used
  RunDeletionStep(word, {"Deleting KAVREN-LV screens...", "msg*.*", "dirs*.*"}, paths, console);
  console.SetColor(11);
  // Tested only after the deletion step, so OFF still gets its deletions; the return comes before
  // either replacement file is opened, so no list is written.
  if (word == "OFF") {
    console.PrintLine("TURNING OFF KAVREN-LV...");
    return;
  }
  PrintBanner(console, "KAVREN-LV", "Custom creating KAVREN ANSI LISTS for Level: ", word);

  const BoardCounts counts = CountBoard(paths, CountOrder::kAreasFirst);
  const std::string text = LevelText(level);
  const BoardFiles board(paths, counts);
  // Names come from the number, not the word: -1.5 gives dirs-1.5.ans, and a word without a
  // leading number gives dirs0.ans.
  ReplacementFile dirs(paths.ScreenFile("dirs" + text + ".ans"), ReplacementFile::Durability::kFlushed);
  ReplacementFile msgs(paths.ScreenFile("msg" + text + ".ans"), ReplacementFile::Durability::kFlushed);

  const std::string title_line = screen::TitleLine(settings.message_list_title);
  const screen::MessageListRules message_rules = LevelMessageRules(level, settings);
  screen::WriteMessageList(msgs.out(), console, title_line,
                           {board.conferences, counts.conferences, paths.ConferenceCache()}, message_rules);
  // Commits before the file list is begun, so a failure there leaves the new message list in
  // place.
  msgs.Commit();
  if (word == "M") {
    dirs.Commit();  // "M" leaves the level's file list empty
    return;
  }
  const screen::FileAreaListRules area_rules = LevelFileAreaRules(level, settings);
  screen::WriteFileAreaList(dirs.out(), console,
                            {board.areas, counts.areas, paths.AreaCache(), settings.file_list_title},
                            area_rules);
  dirs.Commit();
}

}  // namespace kav
