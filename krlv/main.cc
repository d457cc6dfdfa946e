// krlv: writes the message conference list and the file area list for one
// security level, named on the command line.
#include <exception>

#include "common/command_word.h"
#include "common/failure_exit.h"
#include "host/failure.h"
#include "host/keyboard.h"
#include "host/process.h"
#include "host/std_console.h"
#include "krlv/level_run.h"
#include "screens/vocabulary.h"

int main(int argc, char** argv) {
  kav::StdConsole console;
  kav::StdKeyboard keys;
  const kav::FailureTexts failure{"krlv", "KAVREN-LV encountering unknown ERROR.......Disengaging KAVREN-LV !!!",
                                  "Read KRLV.DOC..."};
  try {
    const std::string word = kav::FormCommandWord(kav::CommandTail(argc, argv));
    const kav::screen::Vocabulary vocabulary;
    kav::RunLevel(word, console, vocabulary);
    return 0;
  } catch (const kav::Failure& f) {
    return kav::RunFailureExit(failure, f.what(), console, keys);
  } catch (const std::exception& e) {
    return kav::RunFailureExit(failure, e.what(), console, keys);
  }
}
