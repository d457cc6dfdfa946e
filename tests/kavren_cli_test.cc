// kavren's command line: the options read wherever they stand and every
// other word kept as the command tail; help, the version and bad usage
// leave the board byte for byte as it was (no screen deleted, no wait
// notice sent to the COM device); -C runs in another directory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/product_identity.h"
#include "support/busy_board.h"
#include "support/man_page_tags.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/tree_snapshot.h"

namespace kav {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using Action = CommandLine::Action;

// Checks the command line at two levels. ParseCommandLine is called in process with word lists
// from a table, and the built program is run as a child process on a board written for that test.
// The child runs are judged by exit status, both output streams and snapshots of the directory
// tree taken before and after. Runs that should change a board use a second board or a second
// directory as the yardstick.
struct ParseCase {
  const char* name;
  std::vector<std::string> args;
  Action action;
  // Compared for kRun rows only, so the other rows leave it empty without claiming anything about
  // the tail.
  std::string tail;                      // kRun
  std::vector<std::string> directories;  // kRun
  // Compared for every action, so a kRun, kHelp or kVersion row also states that no refusal text
  // was set.
  std::string refusal;                   // kRefuse
};

// Words are read left to right and the first deciding option wins: --help before --bogus gives
// help, --bogus before --help is refused. The word after -C is taken as it stands, even when it
// looks like an option. Words join with one blank each, so an empty word followed by F gives a
// tail of blank and F.
const ParseCase kParseCases[] = {
    {"Empty", {}, Action::kRun, "", {}, ""},
    {"TrailingBlankKept", {"F "}, Action::kRun, "F ", {}, ""},
    {"WordsJoinedByBlanks", {"10", "M"}, Action::kRun, "10 M", {}, ""},
    {"EmptyWordKept", {"", "F"}, Action::kRun, " F", {}, ""},
    {"BlanksInsideAWordKept", {"a b", "c"}, Action::kRun, "a b c", {}, ""},
    {"SingleDashWordIsAWord", {"-5"}, Action::kRun, "-5", {}, ""},
    {"UnknownSingleDashIsAWord", {"-x"}, Action::kRun, "-x", {}, ""},
    {"DirectoryBeforeTheWord", {"-C", "node1", "UPDATE"}, Action::kRun, "UPDATE", {"node1"}, ""},
    {"DirectoryAfterTheWord", {"UPDATE", "-C", "node1"}, Action::kRun, "UPDATE", {"node1"}, ""},
    {"DirectoriesInOrder", {"-C", "/srv", "-C", "node1"}, Action::kRun, "", {"/srv", "node1"}, ""},
    {"DirectoryNamedLikeAnOption", {"-C", "--help"}, Action::kRun, "", {"--help"}, ""},
    {"ShortHelp", {"-h"}, Action::kHelp, "", {}, ""},
    {"HelpAfterAWord", {"UPDATE", "--help"}, Action::kHelp, "", {}, ""},
    {"Version", {"--version"}, Action::kVersion, "", {}, ""},
    {"FirstDecides", {"--help", "--bogus"}, Action::kHelp, "", {}, ""},
    {"UnknownOption", {"--bogus", "--help"}, Action::kRefuse, "", {}, "unknown option --bogus"},
    {"UnknownAfterAWord", {"UPDATE", "--verbose"}, Action::kRefuse, "", {}, "unknown option --verbose"},
    {"OptionsAreNotFolded", {"--HELP"}, Action::kRefuse, "", {}, "unknown option --HELP"},
    {"BareDoubleDash", {"--"}, Action::kRefuse, "", {}, "unknown option --"},
    {"DirectoryMissing", {"UPDATE", "-C"}, Action::kRefuse, "", {}, "option -C needs a directory"},
    {"IntoIsKrlvs", {"--into", "lists", "10"}, Action::kRefuse, "", {}, "unknown option --into"},
};

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsOptionsAndKeepsEveryOtherWord) {
  const ParseCase& c = GetParam();
  // Default rules, under which --into is refused as unknown; the last row of the table depends on
  // this.
  const CommandLine line = ParseCommandLine(c.args, {});
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(line.refusal, c.refusal);
  // Help, version and refusal end the reading early, so the tail and directories are checked only
  // for a line that leads to a run.
  if (c.action != Action::kRun) return;
  EXPECT_EQ(line.Tail(), c.tail);
  EXPECT_EQ(line.directories, c.directories);
  EXPECT_FALSE(line.into);
}

// The row name becomes part of the test name, so googletest needs it to be unique and free of
// blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Args, ParseTest, testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseCommandLine, IntoTakesADirectoryOnceWhereItIsAllowed) {
  const CommandLineRules krlv{.takes_into = true};
  // The option stands between two words to show that it takes its directory out of the tail: 10
  // and 20 close up to "10 20".
  const CommandLine line = ParseCommandLine({"10", "--into", "/srv/lists", "20"}, krlv);
  EXPECT_EQ(line.action, Action::kRun);
  EXPECT_EQ(line.into, "/srv/lists");
  EXPECT_EQ(line.Tail(), "10 20");
  EXPECT_EQ(ParseCommandLine({"10", "--into"}, krlv).refusal, "option --into needs a directory");
  EXPECT_EQ(ParseCommandLine({"--into", "a", "--into", "b", "10"}, krlv).refusal, "option --into given twice");
}

// The board as any run would change it, in a directory of its own.
class KavrenCommandLine : public testing::Test {
 protected:
  // A new fixture is built for each test, so a run that deletes screens cannot affect the next
  // test. The members exist before this body runs, which is why board_.path() can be used here.
  KavrenCommandLine() { test::WriteBusyBoard(board_.path()); }

  test::ProgramResult Kavren(const std::vector<std::string>& args, const std::string& cwd) {
    return test::RunProgram(KAVREN_BIN, args, cwd);
  }

  test::TempDir board_;
  // A starting place apart from the board, used to show that -C moves the run and leaves the
  // starting directory alone.
  test::TempDir elsewhere_;
};

// Started in the root directory because help needs no board. The expected text comes from the
// program itself, so the help rows prove that the spellings agree; the wording is checked against
// the man page further down.
std::string Usage() { return test::RunProgram(KAVREN_BIN, {"--help"}, "/").out; }

struct UntouchedCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  std::string out;  // exact; "usage" for the help text
  std::string err;  // its first line; "" for none
};

const UntouchedCase kUntouchedCases[] = {
    {"Help", {"--help"}, 0, "usage", ""},
    {"ShortHelp", {"-h"}, 0, "usage", ""},
    {"HelpWithAWord", {"UPDATE", "-h"}, 0, "usage", ""},
    {"Version", {"--version"}, 0, std::string("kavren ") + kProgramVersion + "\n", ""},
    {"UnknownOption", {"--bogus"}, 2, "", "kavren: unknown option --bogus"},
    {"UnknownOptionWithUpdate", {"UPDATE", "--dry-run"}, 2, "", "kavren: unknown option --dry-run"},
    {"DirectoryNotGiven", {"-C"}, 2, "", "kavren: option -C needs a directory"},
    {"DirectoryMissing", {"-C", "nowhere", "UPDATE"}, 2, "",
     "kavren: cannot change to directory nowhere: No such file or directory"},
    {"DirectoryIsAFile", {"-C", "KAVREN.CFG"}, 2, "", "kavren: cannot change to directory KAVREN.CFG: Not a directory"},
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class Untouched : public KavrenCommandLine, public testing::WithParamInterface<UntouchedCase> {};

TEST_P(Untouched, LeavesTheBoardByteForByteAsItWas) {
  const UntouchedCase& c = GetParam();
  // Must be taken before the program starts, as it is the only record of the untouched board.
  const test::TreeSnapshot before = test::SnapshotTree(board_.path());
  const test::ProgramResult r = Kavren(c.args, board_.path());
  EXPECT_EQ(r.status, c.status) << r.out << r.err;
  EXPECT_EQ(r.out, c.out == "usage" ? Usage() : c.out);
  if (c.err.empty()) {
    EXPECT_EQ(r.err, "");
  } else {
    // The added line end pins the whole first line, so a longer message with the same beginning
    // fails, while the synopsis may still follow.
    EXPECT_THAT(r.err, StartsWith(c.err + "\n"));
  }
  EXPECT_EQ(test::SnapshotTree(board_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Args, Untouched, testing::ValuesIn(kUntouchedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KavrenCommandLine, BadUsageShowsTheSynopsisOnStandardError) {
  const test::ProgramResult r = Kavren({"--bogus"}, board_.path());
  EXPECT_EQ(r.err,
            "kavren: unknown option --bogus\n"
            "usage: kavren [-C DIR] [WORD]\n"
            "       kavren -h | --help | --version\n"
            "Run 'kavren --help' for more.\n");
}

// The help names every option and command word that kavren(1) describes,
// and where KAVREN.CFG is read and what each exit status means.
TEST(KavrenHelp, AgreesWithTheManPage) {
  const std::string usage = Usage();
  const std::string page = SOURCE_DIR "/man/kavren.1";
  const std::vector<std::string> options = test::ManPageTags(page, "OPTIONS");
  const std::vector<std::string> words = test::ManPageTags(page, "COMMAND WORDS");
  // Guards the loops below: if the man page gave no tags, they would have nothing to check and the
  // test would pass.
  EXPECT_THAT(options, testing::IsSupersetOf({"-C", "-h", "--help", "--version"}));
  EXPECT_THAT(words, testing::IsSupersetOf({"UPDATE", "CDUPDATE", "OFF", "M", "F", "MOFF", "FOFF"}));
  for (const std::string& option : options) EXPECT_THAT(usage, HasSubstr(option)) << option;
  // The word must stand between separators, or M would be found inside MOFF and its absence from
  // the help would go unnoticed.
  for (const std::string& word : words) EXPECT_THAT(usage, testing::ContainsRegex("[ ,]" + word + "[ ,\n]")) << word;
  EXPECT_THAT(usage, HasSubstr("KAVREN.CFG"));
  for (const char* status : {"0 ", "1 ", "2 ", "128+n"}) EXPECT_THAT(usage, HasSubstr(status)) << status;
}

// -C DIR runs as if started in DIR: the same console and screens as a run
// started there, and nothing written where the program was started.
TEST_F(KavrenCommandLine, DirectoryRunsAsIfStartedThere) {
  // A run changes its board, so the two runs need separate boards with the same content to be
  // comparable.
  test::TempDir twin;
  test::WriteBusyBoard(twin.path());
  const test::ProgramResult here = Kavren({"M"}, twin.path());
  const test::TreeSnapshot elsewhere_before = test::SnapshotTree(elsewhere_.path());
  const test::ProgramResult there = Kavren({"-C", board_.path(), "M"}, elsewhere_.path());
  // Stops here on failure, because comparing screens after a failed run would only bury the cause.
  ASSERT_EQ(there.status, 0) << there.out << there.err;
  EXPECT_EQ(there.status, here.status);
  EXPECT_EQ(there.out, here.out);
  EXPECT_EQ(there.err, here.err);
  EXPECT_EQ(test::ReadFile(board_ / "SCREENS/msgall.ans"), test::ReadFile(twin / "SCREENS/msgall.ans"));
  EXPECT_FALSE(test::Exists(board_ / "SCREENS/dirsall.ans"));  // M: the file list deleted, none built
  EXPECT_EQ(test::SnapshotTree(elsewhere_.path()), elsewhere_before);
}

// Each -C is taken from the one before, as make and git take them.
TEST_F(KavrenCommandLine, RelativeDirectoriesFollowEachOther) {
  // Splits the path at its last slash: /tmp/x gives parent /tmp and name x. The bare name is not a
  // path from elsewhere_, so the run reaches the board only if the second -C is taken from the
  // first.
  const std::string parent = board_.path().substr(0, board_.path().rfind('/'));
  const std::string name = board_.path().substr(parent.size() + 1);
  const test::ProgramResult r = Kavren({"-C", parent, "-C", name, "OFF"}, elsewhere_.path());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_FALSE(test::Exists(board_ / "SCREENS/msgall.ans"));  // OFF deletes the caller's lists
  // Shares the msg beginning with the lists but is not one of them, and a kavren run leaves it in
  // place.
  EXPECT_TRUE(test::Exists(board_ / "SCREENS/MsgNotes.txt"));
}

}  // namespace
}  // namespace kav
