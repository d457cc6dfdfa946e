// kavren: at a caller's logon, builds the caller's list screens; with
// UPDATE or CDUPDATE, refreshes the area caches instead.
#include <optional>
#include <string>

#include "common/command_word.h"
#include "common/failure_exit.h"
#include "common/product_identity.h"
#include "common/program_shell.h"
#include "common/settings.h"
#include "host/failure.h"
#include "host/file_ops.h"
#include "host/standard_streams.h"
#include "kavren/caller_lists.h"
#include "kavren/caller_run.h"
#include "kavren/update_run.h"

namespace {

// ListsFor and Check look these options up by the same strings, so renaming one here means
// renaming it in both functions and in the help text below.
constexpr kav::OptionDescription kOptions[] = {
    {"--as", "USER", "with --level and --into: write the lists of the caller\nwith user record number USER", true},
    {"--level", "LEVEL", "the security level of that caller", true},
    {"--into", "DIR", "the directory the lists go into, which must exist", true},
};

// The three options of one caller's lists, all given or none; the request
// they make, if any.
std::optional<kav::ListsForRequest> ListsFor(const kav::Arguments& arguments) {
  // One or two options without the rest give nothing, just as none at all does, so an empty result
  // cannot tell a partial request from an ordinary run. Check makes that distinction by counting.
  const auto user = arguments.Value("--as"), level = arguments.Value("--level"), dir = arguments.Value("--into");
  if (!user || !level || !dir) return std::nullopt;
  return kav::ListsForRequest{*user, *level, *dir};
}

std::optional<std::string> Check(const kav::Arguments& arguments) {
  // Each option given adds one: --as with --level makes 2 and is refused below, while 0 is a run
  // steered by its command word, which passes without further checks.
  const int given = arguments.Has("--as") + arguments.Has("--level") + arguments.Has("--into");
  if (given == 0) return std::nullopt;
  if (given < 3) return "--as, --level and --into go together";
  // A command word picks a different kind of run, so UPDATE beside the three options is refused by
  // name instead of being silently ignored.
  if (!arguments.words.empty()) return "--as takes no command word: " + arguments.words.front();
  // With all three counted as given, ListsFor has a request to return, which is what allows the
  // dereference; the values themselves are judged only here.
  return kav::ListsForRefusal(*ListsFor(arguments));
}

// The designated initializers must keep the order in which the members are declared. The words
// listed in the text are matched elsewhere: UPDATE and CDUPDATE in main, while the others are
// passed on to RunCaller.
const kav::ProgramDescription kDescription{
    .name = "kavren",
    .synopsis = "usage: kavren [-C DIR] [WORD]\n"
                "       kavren [-C DIR] --as USER --level LEVEL --into DIR\n"
                "       kavren -h | --help | --version\n",
    .about = "At a caller's logon, writes msgall.ans and dirsall.ans in ScreenDir: the\n"
             "message conferences and file areas this caller may reach. With --as, writes\n"
             "the same two screens into DIR for any user and level, and nothing else: no\n"
             "TRIBBS.SYS is read, nothing is deleted, no notice is sent.\n"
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
             "A word that begins with '-' and a letter is an option; put -- before a\n"
             "word that must begin so.\n",
    .options = kOptions,
    .notes = "KAVREN.CFG and the caches are read in the working directory: DIR with -C,\n"
             "else the directory kavren is started in.\n"
             "\n"
             "Exit status: 0 on every normal end; 1 the failure exit, its cause on\n"
             "standard error, or help that cannot be written; 2 bad usage (an unknown\n"
             "option, a bad USER or LEVEL, a -C or --into directory that does not\n"
             "exist); 128+n ended by signal n.\n",
    .man_page = "kavren",
    .check = Check,
};

}  // namespace

int main(int argc, char** argv) {
  // This comes before anything opens a file, because the system gives a new file the lowest free
  // descriptor: if 1 were closed, a data file could take it and receive what is meant for standard
  // output.
  kav::OpenClosedStandardDescriptors();
  const kav::FailureTexts failure{"kavren", "KAV-REN encountering unknown ERROR.......Disengaging KAV-REN !!!",
                                  "Read KAVREN.DOC...", std::string(kav::kDocDirectory) + "/KAVREN.DOC"};
  return kav::RunShell(kDescription, argc, argv, [&](const kav::Arguments& line) {
    const std::optional<kav::ListsForRequest> lists_for = ListsFor(line);
    // A missing DIR is refused before anything is read.
    if (lists_for) {
      try {
        kav::RequireDirectory(lists_for->dir);
      } catch (const kav::Failure& missing) {
        // Rethrown as a Refusal so that a missing directory counts as bad usage, status 2 in the
        // notes above, and not as the failure exit with status 1. RunProgram has not been entered
        // yet, so its failure texts play no part.
        throw kav::Refusal(missing.what());
      }
    }
    return kav::RunProgram(failure, [&](kav::Console& console, kav::KeySource& keys) {
      kav::Settings settings = kav::LoadSettings(console);
      // Leaves before the command word is formed, so neither the update run nor the caller run can
      // follow.
      if (lists_for) return kav::RunListsFor(*lists_for, settings, console);
      const std::string word = kav::FormCommandWord(line.Tail());
      // Only these two exact words lead to the update run, CDUPDATE passing true to include the
      // CD-ROM areas. Everything else, an empty word included, goes to RunCaller.
      if (word == "UPDATE" || word == "CDUPDATE")
        kav::RunUpdate(word == "CDUPDATE", settings, console);
      else
        kav::RunCaller(word, settings, console, keys);
    });
  });
}
