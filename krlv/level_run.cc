#include "krlv/level_run.h"

#include <memory>

#include "common/area_caches.h"
#include "common/banner.h"
#include "common/drop_file.h"
#include "common/number_text.h"
#include "common/settings.h"
#include "host/del_command.h"
#include "host/output_file.h"
#include "host/path_lookup.h"
#include "krlv/level_rules.h"
#include "screens/list_writers.h"

namespace kav {

namespace {

std::string InDataDir(const Settings& s, const char* name) { return ResolvePath(s.bbs_data_dir + "\\" + name, s.map); }

void DeleteLevelScreens(const std::string& word, const Settings& s, Console& console) {
  console.SetColor(7);
  console.PrintLine("Deleting KAVREN-LV screens...");
  console.SetColor(0);
  console.PrintLine("");
  if (word != "MOFF") DeleteFiles(s.screen_dir + "\\msg*.*", s.map, console);
  if (word != "FOFF") DeleteFiles(s.screen_dir + "\\dirs*.*", s.map, console);
}

}  // namespace

float ListLevel(const std::string& command_word) { return ReadDropNumber(command_word); }

std::string LevelText(float level) { return TrimmedNumber(level); }

void RunLevel(const std::string& word, Console& console, const screen::Vocabulary& vocabulary) {
  const float level = ListLevel(word);
  Settings settings = LoadSettings(console);
  ExtendTitles(settings);
  ReadCallerInfo(console, settings);  // read as kavren reads it; no value is used
  DeleteLevelScreens(word, settings, console);
  console.SetColor(11);
  if (word == "OFF") {
    console.PrintLine("TURNING OFF KAVREN-LV...");
    return;
  }
  PrintBanner(console, "KAVREN-LV", "Custom creating KAVREN ANSI LISTS for Level: ", word);

  const uint64_t area_count = CountRecords(InDataDir(settings, "FAREA.DAT"), layout::area::kRecordLength);
  const uint64_t conference_count =
      CountRecords(InDataDir(settings, "MCONF.DAT"), layout::conference::kRecordLength);
  const std::string text = LevelText(level);
  const std::string msg_name = settings.screen_dir + "\\msg" + text + ".ans";
  const std::string dirs_name = settings.screen_dir + "\\dirs" + text + ".ans";
  const ConferenceFile conferences(InDataDir(settings, "mconf.dat"));
  const FileAreaFile areas(InDataDir(settings, "farea.dat"));
  OutputFile dirs(ResolvePath(dirs_name, settings.map));
  OutputFile msgs(ResolvePath(msg_name, settings.map));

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
