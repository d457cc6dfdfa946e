// krlv: writes the message conference list and the file area list for one
// security level, named on the command line.
#include "common/failure_exit.h"
#include "host/process.h"
#include "krlv/level_run.h"
#include "krlv/lists_into.h"

int main(int argc, char** argv) {
  const kav::FailureTexts failure{"krlv", "KAVREN-LV encountering unknown ERROR.......Disengaging KAVREN-LV !!!",
                                  "Read KRLV.DOC..."};
  std::optional<kav::IntoRequest> into;
  try {
    into = kav::ReadIntoRequest(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const kav::IntoUsageError&) {
    kav::WriteCauseLine("krlv", kav::kIntoUsage);
    return 2;
  }
  return kav::RunProgram(failure, [&](kav::Console& console, kav::KeySource&) {
    if (into) kav::RunLevelsInto(*into, console);
    else kav::RunLevel(kav::FormCommandWord(kav::CommandTail(argc, argv)), console);
  });
}
