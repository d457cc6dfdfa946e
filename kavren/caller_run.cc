#include "kavren/caller_run.h"

#include <memory>

#include "common/access_slice.h"
#include "common/area_caches.h"
#include "common/banner.h"
#include "common/drop_file.h"
#include "common/number_text.h"
#include "common/deletion_step.h"
#include "kavren/caller_notices.h"
#include "kavren/caller_rules.h"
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

void RunCaller(const std::string& word, Settings& settings, Console& console, KeySource& keys,
               const screen::Vocabulary& vocabulary) {
  ExtendTitles(settings);
  const CallerInfo caller = ReadCallerInfo(console, settings);
  RunDeletionStep(word, {"Deleting last callers KAV-REN screens...", "msgall.*", "dirsall.*"}, settings, console);
  if (!PassesGates(word, caller, settings, console, keys)) return;
  if (caller.connect_rate != 0) SendWaitNotice(caller, settings, console);
  PrintBanner(console, "KAV-REN ", "Custom creating KAVREN ANSI LISTS for: ", caller.user_name);

  const uint64_t area_count = CountRecords(DataFilePath(settings, "FAREA.DAT"), layout::area::kRecordLength);
  const uint64_t conference_count =
      CountRecords(DataFilePath(settings, "MCONF.DAT"), layout::conference::kRecordLength);
  const UserAccessSlice slice = LoadUserAccessSlice(DataFilePath(settings, "users.sup"), caller.user_record_number,
                                                    conference_count, area_count);
  const ConferenceFile conferences(DataFilePath(settings, "mconf.dat"));
  const FileAreaFile areas(DataFilePath(settings, "farea.dat"));

  // "MOFF" keeps the previous message screens and "FOFF" the previous file
  // area screens, so each writes only the other list.
  const bool message_list = word != "F" && word != "MOFF";
  const bool file_list = word != "M" && word != "FOFF";
  std::unique_ptr<OutputFile> dirs, msgs;
  if (file_list) dirs = std::make_unique<OutputFile>(ScreenFilePath(settings, "dirsall.ans"));
  if (message_list) msgs = std::make_unique<OutputFile>(ScreenFilePath(settings, "msgall.ans"));

  const std::string title_line = screen::TitleLine(vocabulary, settings.message_list_title);
  if (message_list) {
    screen::MessageListRules rules{
        [&](uint64_t n, const ConferenceRecord& r) {
          return CallerSeesConference(r, slice.Member(n), caller.security_level);
        },
        "KAVREN processing MESSAGE Conference # "};
    screen::WriteMessageList(*msgs, console, vocabulary, title_line,
                             {conferences, conference_count, CachePath(kConferenceCacheName)}, rules);
    msgs->Close();
  }
  if (!file_list) return;
  screen::FileAreaListRules rules{
      [&](uint64_t n, const FileAreaRecord& r) {
        return CallerAreaView(r, slice.Granted(n), caller.security_level, settings);
      },
      0, "KAVREN processing FILE Area # "};
  screen::WriteFileAreaList(*dirs, console, vocabulary,
                            {areas, area_count, CachePath(kAreaCacheName), settings.file_list_title}, rules);
  dirs->Close();
}

}  // namespace kav
