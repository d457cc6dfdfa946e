// kavren: at a caller's logon, builds the caller's list screens; with
// UPDATE or CDUPDATE, refreshes the area caches instead.
#include "common/failure_exit.h"
#include "common/settings.h"
#include "host/process.h"
#include "kavren/caller_run.h"
#include "kavren/update_run.h"

int main(int argc, char** argv) {
  const kav::FailureTexts failure{"kavren", "KAV-REN encountering unknown ERROR.......Disengaging KAV-REN !!!",
                                  "Read KAVREN.DOC..."};
  return kav::RunProgram(failure, [&](kav::Console& console, kav::KeySource& keys) {
    kav::Settings settings = kav::LoadSettings(console);
    const std::string word = kav::FormCommandWord(kav::CommandTail(argc, argv));
    if (word == "UPDATE" || word == "CDUPDATE")
      kav::RunUpdate(word == "CDUPDATE", settings, console);
    else
      kav::RunCaller(word, settings, console, keys);
  });
}
