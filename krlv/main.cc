// krlv: writes the message conference list and the file area list for one
// security level, named on the command line.
#include "common/failure_exit.h"
#include "host/process.h"
#include "krlv/level_run.h"

int main(int argc, char** argv) {
  const kav::FailureTexts failure{"krlv", "KAVREN-LV encountering unknown ERROR.......Disengaging KAVREN-LV !!!",
                                  "Read KRLV.DOC..."};
  return kav::RunProgram(failure, [&](kav::Console& console, kav::KeySource&) {
    kav::RunLevel(kav::FormCommandWord(kav::CommandTail(argc, argv)), console);
  });
}
