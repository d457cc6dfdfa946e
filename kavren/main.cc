// kavren: at a caller's logon, builds the caller's list screens; with
// UPDATE or CDUPDATE, refreshes the area caches instead.
#include <exception>

#include "common/command_word.h"
#include "common/failure_exit.h"
#include "common/settings.h"
#include "host/failure.h"
#include "host/keyboard.h"
#include "host/process.h"
#include "host/std_console.h"
#include "kavren/caller_run.h"
#include "kavren/update_run.h"
#include "screens/vocabulary.h"

int main(int argc, char** argv) {
  kav::StdConsole console;
  kav::StdKeyboard keys;
  const kav::FailureTexts failure{"kavren", "KAV-REN encountering unknown ERROR.......Disengaging KAV-REN !!!",
                                  "Read KAVREN.DOC..."};
  try {
    const kav::screen::Vocabulary vocabulary;
    kav::Settings settings = kav::LoadSettings(console);
    const std::string word = kav::FormCommandWord(kav::CommandTail(argc, argv));
    if (word == "UPDATE" || word == "CDUPDATE") {
      kav::RunUpdate(word == "CDUPDATE", settings, console);
      return 0;
    }
    kav::RunCaller(word, settings, console, keys, vocabulary);
    return 0;
  } catch (const kav::Failure& f) {
    return kav::RunFailureExit(failure, f.what(), console, keys);
  } catch (const std::exception& e) {
    return kav::RunFailureExit(failure, e.what(), console, keys);
  }
}
