// kavren: at a caller's logon, builds the caller's list screens; with
// UPDATE or CDUPDATE, refreshes the area caches instead.
#include "common/product_identity.h"
#include "common/program_start.h"
#include "common/settings.h"
#include "host/process.h"
#include "host/standard_streams.h"
#include "kavren/caller_run.h"
#include "kavren/update_run.h"

namespace {

constexpr const char* kUsage =
    "usage: kavren [-C DIR] [WORD]\n"
    "       kavren -h | --help | --version\n"
    "\n"
    "At a caller's logon, writes msgall.ans and dirsall.ans in ScreenDir: the\n"
    "message conferences and file areas this caller may reach.\n"
    "\n"
    "Words (compared as a whole, in capitals):\n"
    "  (none)     build both lists\n"
    "  UPDATE     refresh the caches messconf.krd and filearea.krd from the\n"
    "             board's files and the file lists; CD-ROM areas are kept\n"
    "  CDUPDATE   the same, CD-ROM areas included\n"
    "  OFF        delete the previous caller's lists and build none\n"
    "  M, F       build the message list only, the file area list only\n"
    "  MOFF       keep the previous message list; build the file area list\n"
    "  FOFF       keep the previous file area list; build the message list\n"
    "\n"
    "Options:\n"
    "  -C DIR     run as if started in DIR\n"
    "  -h, --help print this usage and exit\n"
    "  --version  print the program name and version and exit\n"
    "\n"
    "KAVREN.CFG and the caches are read in the working directory: DIR with -C,\n"
    "else the directory kavren is started in.\n"
    "\n"
    "Exit status: 0 on every normal end; 1 the failure exit, its cause on\n"
    "standard error; 2 bad usage (an unknown -- option, a -C directory that does\n"
    "not exist); 128+n ended by signal n.\n";

}  // namespace

int main(int argc, char** argv) {
  kav::OpenClosedStandardDescriptors();
  const kav::ProgramTexts texts{{"kavren", "KAV-REN encountering unknown ERROR.......Disengaging KAV-REN !!!",
                                 "Read KAVREN.DOC...", std::string(kav::kDocDirectory) + "/KAVREN.DOC"},
                                kUsage,
                                {}};
  return kav::StartProgram(texts, argc, argv,
                           [](const kav::CommandLine& line, kav::Console& console, kav::KeySource& keys) {
                             kav::Settings settings = kav::LoadSettings(console);
                             const std::string word = kav::FormCommandWord(line.Tail());
                             if (word == "UPDATE" || word == "CDUPDATE")
                               kav::RunUpdate(word == "CDUPDATE", settings, console);
                             else
                               kav::RunCaller(word, settings, console, keys);
                           });
}
