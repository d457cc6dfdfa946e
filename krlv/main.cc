// krlv: writes the message conference list and the file area list for one
// security level, named on the command line.
#include <optional>
#include <string>

#include "common/command_word.h"
#include "common/product_identity.h"
#include "common/program_start.h"
#include "host/standard_streams.h"
#include "krlv/level_run.h"
#include "krlv/lists_into.h"

namespace {

constexpr kav::OptionDescription kOptions[] = {
    {"--into", "DIR",
     "write the lists of every LEVEL given into DIR, which must\n"
     "exist; nothing is deleted and ScreenDir is not used",
     true},
};

// --into takes levels only, and at least one.
std::optional<std::string> CheckInto(const kav::Arguments& arguments) {
  // nullopt means nothing to refuse, both without --into and for a good request. The test is for
  // presence, not content, so an empty DIR goes on to IntoRefusal and is turned down there.
  const std::optional<std::string> into = arguments.Value("--into");
  if (!into) return std::nullopt;
  return kav::IntoRefusal({*into, arguments.words});
}

// Designated initializers must follow the order in which ProgramDescription declares its fields,
// so a new entry cannot go just anywhere. The check entry matters to --into: RunLevelsInto does
// not test for command words, and without the check OFF would be written as the lists of level 0.
const kav::ProgramDescription kDescription{
    .name = "krlv",
    .synopsis = "usage: krlv [-C DIR] LEVEL | WORD\n"
                "       krlv [-C DIR] --into DIR LEVEL [LEVEL...]\n"
                "       krlv -h | --help | --version\n",
    .about = "Writes msg<LEVEL>.ans and dirs<LEVEL>.ans in ScreenDir: the message\n"
             "conferences and file areas a caller of that security level may reach,\n"
             "after deleting every msg* and dirs* file there. The level is the number at\n"
             "the start of LEVEL; text that is no number is level 0. A word that begins\n"
             "with '-' and a letter is an option; -5 and -1.5 are levels.\n"
             "\n"
             "Words (compared as a whole, in capitals):\n"
             "  OFF        delete the msg and dirs files and write nothing\n"
             "  MOFF       keep the msg files; write both lists for level 0\n"
             "  FOFF       keep the dirs files; write both lists for level 0\n"
             "  M          write the message list for level 0 only\n",
    .options = kOptions,
    .notes = "KAVREN.CFG and the caches are read in the working directory: DIR with -C,\n"
             "else the directory krlv is started in.\n"
             "\n"
             "Exit status: 0 on every normal end; 1 the failure exit, its cause on\n"
             "standard error, or help that cannot be written; 2 bad usage (an unknown\n"
             "option, a command word with --into, --into without its directory, a -C\n"
             "directory that does not exist); 128+n ended by signal n.\n",
    .man_page = "krlv",
    .check = CheckInto,
};

}  // namespace

int main(int argc, char** argv) {
  // Goes first: POSIX hands out the lowest free descriptor, so with 0, 1 or 2 closed, a file
  // opened later could take that number and receive text meant for a standard stream.
  kav::OpenClosedStandardDescriptors();
  const kav::FailureTexts failure{"krlv", "KAVREN-LV encountering unknown ERROR.......Disengaging KAVREN-LV !!!",
                                  "Read KRLV.DOC...", std::string(kav::kDocDirectory) + "/KRLV.DOC"};
  return kav::StartProgram(kDescription, failure, argc, argv,
                           [](const kav::Arguments& run, kav::Console& console, kav::KeySource&) {
                             // With --into each word is a level of its own; otherwise the whole
                             // tail is formed into one command word. The arguments 10 20 thus ask
                             // for two pairs of lists in the first case and make a single word in
                             // the second.
                             if (const std::optional<std::string> into = run.Value("--into"))
                               kav::RunLevelsInto({*into, run.words}, console);
                             else
                               kav::RunLevel(kav::FormCommandWord(run.Tail()), console);
                           });
}
