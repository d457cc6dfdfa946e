// krlv: writes the message conference list and the file area list for one
// security level, named on the command line.
#include <optional>
#include <string>

#include "common/product_identity.h"
#include "common/program_start.h"
#include "host/process.h"
#include "host/standard_streams.h"
#include "krlv/level_run.h"
#include "krlv/lists_into.h"

namespace {

constexpr const char* kUsage =
    "usage: krlv [-C DIR] LEVEL | WORD\n"
    "       krlv [-C DIR] --into DIR LEVEL [LEVEL...]\n"
    "       krlv -h | --help | --version\n"
    "\n"
    "Writes msg<LEVEL>.ans and dirs<LEVEL>.ans in ScreenDir: the message\n"
    "conferences and file areas a caller of that security level may reach,\n"
    "after deleting every msg* and dirs* file there. The level is the number at\n"
    "the start of LEVEL; text that is no number is level 0.\n"
    "\n"
    "Words (compared as a whole, in capitals):\n"
    "  OFF        delete the msg and dirs files and write nothing\n"
    "  MOFF       keep the msg files; write both lists for level 0\n"
    "  FOFF       keep the dirs files; write both lists for level 0\n"
    "  M          write the message list for level 0 only\n"
    "\n"
    "Options:\n"
    "  --into DIR write the lists of every LEVEL given into DIR, which must\n"
    "             exist; nothing is deleted and ScreenDir is not used\n"
    "  -C DIR     run as if started in DIR\n"
    "  -h, --help print this usage and exit\n"
    "  --version  print the program name and version and exit\n"
    "\n"
    "KAVREN.CFG and the caches are read in the working directory: DIR with -C,\n"
    "else the directory krlv is started in.\n"
    "\n"
    "Exit status: 0 on every normal end; 1 the failure exit, its cause on\n"
    "standard error; 2 bad usage (an unknown -- option, a command word with\n"
    "--into, --into without its directory, a -C directory that does not exist);\n"
    "128+n ended by signal n.\n";

}  // namespace

int main(int argc, char** argv) {
  kav::OpenClosedStandardDescriptors();
  const kav::ProgramTexts texts{{"krlv", "KAVREN-LV encountering unknown ERROR.......Disengaging KAVREN-LV !!!",
                                 "Read KRLV.DOC...", std::string(kav::kDocDirectory) + "/KRLV.DOC"},
                                kUsage,
                                {.takes_into = true}};
  kav::CommandLine line = kav::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), texts.rules);
  if (line.action == kav::CommandLine::Action::kRun && line.into) {
    if (std::optional<std::string> refusal = kav::IntoRefusal({*line.into, line.words})) {
      line.action = kav::CommandLine::Action::kRefuse;
      line.refusal = *refusal;
    }
  }
  return kav::StartProgram(texts, line, [](const kav::CommandLine& run, kav::Console& console, kav::KeySource&) {
    if (run.into) kav::RunLevelsInto({*run.into, run.words}, console);
    else kav::RunLevel(kav::FormCommandWord(run.Tail()), console);
  });
}
