#include "krlv/level_run.h"

#include <memory>

#include "common/area_caches.h"
#include "common/banner.h"
#include "common/drop_file.h"
#include "common/number_text.h"
#include "common/settings.h"
#include "common/deletion_step.h"
#include "host/output_file.h"
#include "krlv/level_rules.h"
#include "screens/list_writers.h"

namespace kav {

float ListLevel(const std::string& command_word) { return ReadDropNumber(command_word); }

std::string LevelText(float level) { return TrimmedNumber(level); }

void RunLevel(const std::string& word, Console& console, const screen::Vocabulary& vocabulary) {
  const float level = ListLevel(word);
  Settings settings = LoadSettings(console);
  ExtendTitles(settings);
  ReadCallerInfo(console, settings);  // read as kavren reads it; no value is used
  RunDeletionStep(word, {"Deleting KAVREN-LV screens...", "msg*.*", "dirs*.*"}, settings, console);
  console.SetColor(11);
  if (word == "OFF") {
    console.PrintLine("TURNING OFF KAVREN-LV...");
    return;
  }
  PrintBanner(console, "KAVREN-LV", "Custom creating KAVREN ANSI LISTS for Level: ", word);

  const uint64_t area_count = CountRecords(DataFilePath(settings, "FAREA.DAT"), layout::area::kRecordLength);
  const uint64_t conference_count =
      CountRecords(DataFilePath(settings, "MCONF.DAT"), layout::conference::kRecordLength);
  const std::string text = LevelText(level);
  const ConferenceFile conferences(DataFilePath(settings, "mconf.dat"));
  const FileAreaFile areas(DataFilePath(settings, "farea.dat"));
  OutputFile dirs(ScreenFilePath(settings, "dirs" + text + ".ans"));
  OutputFile msgs(ScreenFilePath(settings, "msg" + text + ".ans"));

  const std::string title_line = screen::TitleLine(vocabulary, settings.message_list_title);
  screen::MessageListRules message_rules{
      [&](uint64_t, const ConferenceRecord& r) { return LevelSeesConference(r, level, settings); },
      "KAVREN-LV processing MESSAGE Conference # "};
  screen::WriteMessageList(msgs, console, vocabulary, title_line,
                           {conferences, conference_count, CachePath(kConferenceCacheName)}, message_rules);
  msgs.Close();
  if (word == "M") return;
  screen::FileAreaListRules area_rules{
      [&](uint64_t, const FileAreaRecord& r) { return LevelAreaView(r, level, settings); },
      kLevelCdMarkForeground, "KAVREN-LV processing FILE Area # "};
  screen::WriteFileAreaList(dirs, console, vocabulary,
                            {areas, area_count, CachePath(kAreaCacheName), settings.file_list_title},
                            area_rules);
  dirs.Close();
}

}  // namespace kav
