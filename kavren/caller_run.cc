/*
 * Takes a caller's logon through deletion, gates, notice and lists, in that order. The deletion
 * step comes before the gates, so a call that ends at a gate has already been through it. The
 * command word is used three times: by the deletion step, by the first gate and in the choice of
 * lists.
 */
#include "kavren/caller_run.h"

#include "common/drop_file.h"
#include "common/number_text.h"
#include "common/deletion_step.h"
#include "common/word_items.h"
#include "kavren/caller_lists.h"
#include "kavren/caller_notices.h"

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
  // A rate of 0 marks a local logon, which passes here and meets its own gate below. With a
  // minimum of 2400, a rate of 1200 ends the run, while 2400 and 0 go on.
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
    // A setting other than NO or ASK, in upper or lower case, lets the local caller in without a
    // question.
    if (local == "ASK" && !AskLocalLogon(console, keys)) return false;
  }
  return true;
}

}  // namespace

void RunCaller(const std::string& word, Settings& settings, Console& console, KeySource& keys) {
  WarnAboutWordItems(settings, WordItemUse::kCallerRun);
  ExtendTitles(settings);
  BoardPaths paths(settings);
  const CallerInfo caller = ReadCallerInfo(console, paths);
  RunDeletionStep(word, {"Deleting last callers KAV-REN screens...", "msgall.*", "dirsall.*"}, paths, console);
  if (!PassesGates(word, caller, settings, console, keys)) return;
  if (caller.connect_rate != 0) SendWaitNotice(caller, paths, console);
  // "MOFF" keeps the previous message screens and "FOFF" the previous file
  // area screens, so each writes only the other list.
  const bool message_list = word != "F" && word != "MOFF";
  const bool file_list = word != "M" && word != "FOFF";
  // An empty path makes WriteCallerLists leave that list out.
  WriteCallerLists(caller, caller.user_name, settings, paths,
                   {message_list ? paths.ScreenFile("msgall.ans") : "", file_list ? paths.ScreenFile("dirsall.ans") : "",
                    true},
                   console);
}

}  // namespace kav
