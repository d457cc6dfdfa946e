#include "kavren/caller_run.h"

#include <memory>

#include "common/access_slice.h"
#include "common/area_caches.h"
#include "common/banner.h"
#include "common/board_files.h"
#include "common/drop_file.h"
#include "common/number_text.h"
#include "common/deletion_step.h"
#include "common/word_items.h"
#include "host/replacement_file.h"
#include "kavren/caller_notices.h"
#include "kavren/caller_rules.h"
#include "screens/area_view.h"
#include "screens/list_writers.h"

namespace kav {

namespace {

// The gates of a call, in their order; false when the run ends at one.
bool PassesGates(const std::string& word, const CallerInfo& caller, const Settings& s, Console& console,
                 KeySource& keys) {
  console.SetColor(11);
  if (word == "OFF") {
    console.PrintLine("TURNING OFF KAV-REN...");
    return false;
  }
  if (caller.connect_rate < s.min_baud && caller.connect_rate != 0) {
    console.SetColor(11);
    console.PrintLine(PrintedNumber(caller.connect_rate) + " BAUD RATE TOO SLOW / not creating KAVREN...");
    return false;
  }
  if (caller.security_level == s.mail_run_level) {
    console.PrintLine("MAIL RUN...........Bypassing KAV-REN...");
    return false;
  }
  if (caller.connect_rate == 0) {
    std::string local = UpperCase(s.local_logon);
    if (local == "NO") {
      console.SetColor(3);
      console.PrintLine("LOCAL logon!  KAV-REN configured NOT to process...");
      return false;
    }
    if (local == "ASK" && !AskLocalLogon(console, keys)) return false;
  }
  return true;
}

}  // namespace

void RunCaller(const std::string& word, Settings& settings, Console& console, KeySource& keys) {
  WarnAboutWordItems(settings, WordItemUse::kCallerRun);
  ExtendTitles(settings);
  const CallerInfo caller = ReadCallerInfo(console, settings);
  RunDeletionStep(word, {"Deleting last callers KAV-REN screens...", "msgall.*", "dirsall.*"}, settings, console);
  if (!PassesGates(word, caller, settings, console, keys)) return;
  if (caller.connect_rate != 0) SendWaitNotice(caller, settings, console);
  PrintBanner(console, "KAV-REN ", "Custom creating KAVREN ANSI LISTS for: ", caller.user_name);

  const BoardCounts counts = CountBoard(settings, CountOrder::kAreasFirst);
  const UserAccessSlice slice =
      LoadCallerAccessSlice(settings, caller.user_record_number, counts.conferences, counts.areas);
  const BoardFiles board(settings, counts);

  // "MOFF" keeps the previous message screens and "FOFF" the previous file
  // area screens, so each writes only the other list.
  const bool message_list = word != "F" && word != "MOFF";
  const bool file_list = word != "M" && word != "FOFF";
  // Each screen goes into a temporary beside it and is renamed into place
  // once whole, so a node reading it, or another caller's run writing it,
  // never meets half a screen.
  constexpr ReplacementFile::Durability kScreen = ReplacementFile::Durability::kFlushed;
  std::unique_ptr<ReplacementFile> dirs, msgs;
  if (file_list) dirs = std::make_unique<ReplacementFile>(ScreenFilePath(settings, "dirsall.ans"), kScreen);
  if (message_list) msgs = std::make_unique<ReplacementFile>(ScreenFilePath(settings, "msgall.ans"), kScreen);

  const std::string title_line = screen::TitleLine(settings.message_list_title);
  if (message_list) {
    screen::MessageListRules rules{
        [&](uint64_t n, const ConferenceRecord& r) {
          return CallerSeesConference(r, slice.Member(n), caller.security_level);
        },
        "KAVREN processing MESSAGE Conference # "};
    screen::WriteMessageList(msgs->out(), console, title_line,
                             {board.conferences, counts.conferences, CachePath(kConferenceCacheName)}, rules);
    msgs->Commit();
  }
  if (!file_list) return;
  screen::FileAreaListRules rules{
      [&](uint64_t n, const FileAreaRecord& r) {
        return screen::FileAreaView(r, slice.Granted(n) ? screen::Grant::kGranted : screen::Grant::kNone,
                                    caller.security_level, settings);
      },
      0, "KAVREN processing FILE Area # "};
  screen::WriteFileAreaList(dirs->out(), console,
                            {board.areas, counts.areas, CachePath(kAreaCacheName), settings.file_list_title}, rules);
  dirs->Commit();
}

}  // namespace kav
