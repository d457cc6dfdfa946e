// The programs' shell: the options read wherever they stand and every
// other word kept as the command tail; an option is "--name" or '-' and a
// letter, "--" ends them; help, the version and bad usage leave the board
// byte for byte as it was (above all ScreenDir, whose msg* and dirs* files a
// run deletes, a sysop's MsgNotes.txt among them; no wait notice sent to the
// COM device); what was asked to be printed and could not be is an error,
// the console's lost output a warning. kavren and krlv share every case that
// both take; the dash table covers all five programs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/product_identity.h"
#include "common/program_shell.h"
#include "support/busy_board.h"
#include "support/man_page_tags.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/tree_snapshot.h"

namespace kav {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using Action = ParsedLine::Action;

constexpr OptionDescription kTestOptions[] = {
    {"--into", "DIR", "write there", true},
    {"--json", "", "as JSON"},
};
const ProgramDescription kTestProgram{.name = "test", .synopsis = "usage: test\n", .options = kTestOptions};

struct ParseCase {
  const char* name;
  std::vector<std::string> args;
  Action action;
  std::string tail;                      // kRun
  std::vector<std::string> directories;  // kRun
  std::string refusal;                   // kRefuse
};

const ParseCase kParseCases[] = {
    {"Empty", {}, Action::kRun, "", {}, ""},
    {"TrailingBlankKept", {"F "}, Action::kRun, "F ", {}, ""},
    {"WordsJoinedByBlanks", {"10", "M"}, Action::kRun, "10 M", {}, ""},
    {"EmptyWordKept", {"", "F"}, Action::kRun, " F", {}, ""},
    {"BlanksInsideAWordKept", {"a b", "c"}, Action::kRun, "a b c", {}, ""},
    {"NegativeNumberIsAWord", {"-5"}, Action::kRun, "-5", {}, ""},
    {"NegativeFractionIsAWord", {"-1.5"}, Action::kRun, "-1.5", {}, ""},
    {"DashAloneIsAWord", {"-"}, Action::kRun, "-", {}, ""},
    {"DashAndNoLetterIsAWord", {"-_x"}, Action::kRun, "-_x", {}, ""},
    {"DoubleDashEndsTheOptions", {"--", "-v", "--help", "-C"}, Action::kRun, "-v --help -C", {}, ""},
    {"DoubleDashAfterAWord", {"10", "--", "--"}, Action::kRun, "10 --", {}, ""},
    {"DirectoryBeforeTheWord", {"-C", "node1", "UPDATE"}, Action::kRun, "UPDATE", {"node1"}, ""},
    {"DirectoryAfterTheWord", {"UPDATE", "-C", "node1"}, Action::kRun, "UPDATE", {"node1"}, ""},
    {"DirectoryJoined", {"-Cnode1", "UPDATE"}, Action::kRun, "UPDATE", {"node1"}, ""},
    {"DirectoriesInOrder", {"-C", "/srv", "-C", "node1"}, Action::kRun, "", {"/srv", "node1"}, ""},
    {"DirectoryNamedLikeAnOption", {"-C", "--help"}, Action::kRun, "", {"--help"}, ""},
    {"ShortHelp", {"-h"}, Action::kHelp, "", {}, ""},
    {"HelpAfterAWord", {"UPDATE", "--help"}, Action::kHelp, "", {}, ""},
    {"Version", {"--version"}, Action::kVersion, "", {}, ""},
    {"FirstDecides", {"--help", "--bogus"}, Action::kHelp, "", {}, ""},
    {"UnknownOption", {"--bogus", "--help"}, Action::kRefuse, "", {}, "unknown option --bogus"},
    {"UnknownLongWithValue", {"--bogus=1"}, Action::kRefuse, "", {}, "unknown option --bogus"},
    {"UnknownAfterAWord", {"UPDATE", "--verbose"}, Action::kRefuse, "", {}, "unknown option --verbose"},
    {"OptionsAreNotFolded", {"--HELP"}, Action::kRefuse, "", {}, "unknown option --HELP"},
    {"UnknownShort", {"-v"}, Action::kRefuse, "", {}, "unknown option -v"},
    {"UnknownCapitalShort", {"10", "-V"}, Action::kRefuse, "", {}, "unknown option -V"},
    {"ShortHelpWithMore", {"-hv"}, Action::kRefuse, "", {}, "unknown option -hv"},
    {"HelpTakesNoValue", {"--help=yes"}, Action::kRefuse, "", {}, "option --help takes no value"},
    {"FlagTakesNoValue", {"--json=yes"}, Action::kRefuse, "", {}, "option --json takes no value"},
    {"DirectoryMissing", {"UPDATE", "-C"}, Action::kRefuse, "", {}, "option -C needs a value: DIR"},
    {"IntoMissing", {"10", "--into"}, Action::kRefuse, "", {}, "option --into needs a value: DIR"},
    {"IntoTwice", {"--into", "a", "--into=b", "10"}, Action::kRefuse, "", {}, "option --into given twice"},
};

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsOptionsAndKeepsEveryOtherWord) {
  const ParseCase& c = GetParam();
  const ParsedLine line = ParseArguments(kTestProgram, c.args);
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(line.refusal, c.refusal);
  if (c.action != Action::kRun) return;
  EXPECT_EQ(line.arguments.Tail(), c.tail);
  EXPECT_EQ(line.arguments.directories, c.directories);
  EXPECT_TRUE(line.arguments.options.empty());
}

INSTANTIATE_TEST_SUITE_P(Args, ParseTest, testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseArguments, OptionsKeepTheirValuesInOrder) {
  const ParsedLine line = ParseArguments(kTestProgram, {"10", "--into", "/srv/lists", "--json", "20"});
  ASSERT_EQ(line.action, Action::kRun) << line.refusal;
  EXPECT_EQ(line.arguments.Value("--into"), "/srv/lists");
  EXPECT_TRUE(line.arguments.Has("--json"));
  EXPECT_EQ(line.arguments.Value("--json"), "");
  EXPECT_EQ(line.arguments.Tail(), "10 20");
  EXPECT_EQ(ParseArguments(kTestProgram, {"--into=/a b"}).arguments.Value("--into"), "/a b");
  EXPECT_EQ(ParseArguments(kTestProgram, {"--into="}).arguments.Value("--into"), "");
}

// The program's own check runs only on a line that reads, and refuses it.
TEST(ParseArguments, TheProgramsCheckRefusesALineThatReads) {
  ProgramDescription description = kTestProgram;
  description.check = [](const Arguments& arguments) -> std::optional<std::string> {
    if (arguments.words.empty()) return "no file given";
    return std::nullopt;
  };
  EXPECT_EQ(ParseArguments(description, {}).refusal, "no file given");
  EXPECT_EQ(ParseArguments(description, {"--help"}).action, Action::kHelp);
  EXPECT_EQ(ParseArguments(description, {"--bogus"}).refusal, "unknown option --bogus");
  EXPECT_EQ(ParseArguments(description, {"a"}).action, Action::kRun);
}

// The help lists every option of the table, the program's first, each
// continuation line under the first, and ends with where to read more.
TEST(HelpText, ListsTheTableAndEndsWithTheGuide) {
  constexpr OptionDescription options[] = {{"--long-name", "FILE", "first line\nsecond line"}};
  ProgramDescription description{.name = "test", .synopsis = "usage: test\n", .about = "About.\n", .options = options,
                   .notes = "Notes.\n", .man_page = "test"};
  EXPECT_EQ(HelpText(description), std::string("usage: test\n"
                                        "\n"
                                        "About.\n"
                                        "\n"
                                        "Options:\n"
                                        "  --long-name FILE  first line\n"
                                        "                    second line\n"
                                        "  -C DIR            run as if started in DIR\n"
                                        "  -h, --help        print this help and exit\n"
                                        "  --version         print the name, version and licence and exit\n"
                                        "\n"
                                        "Notes.\n"
                                        "\n"
                                        "Guide: ") +
                                kGuidePath + ", man test\n");
  description.man_page = "";
  EXPECT_THAT(HelpText(description), EndsWith(std::string("Guide: ") + kGuidePath + "\n"));
}

// A built program, and the name its cases are known by.
struct Program {
  const char* title;  // prefixes the case names
  const char* path;
};

const Program kKavren{"Kavren", KAVREN_BIN};
const Program kKrlv{"Krlv", KRLV_BIN};

std::string Usage(const Program& program) { return test::RunProgram(program.path, {"--help"}, "/").out; }

// The board as any run would change it, in a directory of its own.
class CommandLineRun : public testing::Test {
 protected:
  // page.ans is a list screen for krview.
  CommandLineRun() {
    test::WriteBusyBoard(board_.path());
    test::WriteFile(board_ / "page.ans", "\x1b[2J\x1b[1;1HMain Board\r\n");
  }

  static test::ProgramResult Run(const Program& program, const std::vector<std::string>& args,
                                 const std::string& cwd) {
    return test::RunProgram(program.path, args, cwd);
  }

  test::TempDir board_;
  test::TempDir elsewhere_;
};

struct UntouchedCase {
  Program program;
  const char* name;
  std::vector<std::string> args;
  int status;
  std::string out;  // exact; "usage" for the help text
  std::string err;  // its first line; "" for none
};

const UntouchedCase kUntouchedCases[] = {
    {kKavren, "Help", {"--help"}, 0, "usage", ""},
    {kKavren, "ShortHelp", {"-h"}, 0, "usage", ""},
    {kKavren, "HelpWithAWord", {"UPDATE", "-h"}, 0, "usage", ""},
    {kKavren, "UnknownOption", {"--bogus"}, 2, "", "kavren: unknown option --bogus"},
    {kKavren, "UnknownOptionWithUpdate", {"UPDATE", "--dry-run"}, 2, "", "kavren: unknown option --dry-run"},
    {kKavren, "DirectoryNotGiven", {"-C"}, 2, "", "kavren: option -C needs a value: DIR"},
    {kKavren, "DirectoryMissing", {"-C", "nowhere", "UPDATE"}, 2, "",
     "kavren: cannot change to directory nowhere: No such file or directory"},
    {kKavren, "DirectoryIsAFile", {"-C", "KAVREN.CFG"}, 2, "",
     "kavren: cannot change to directory KAVREN.CFG: Not a directory"},
    {kKrlv, "Help", {"--help"}, 0, "usage", ""},
    {kKrlv, "ShortHelp", {"-h"}, 0, "usage", ""},
    {kKrlv, "HelpAfterALevel", {"10", "--help"}, 0, "usage", ""},
    {kKrlv, "UnknownOption", {"--bogus"}, 2, "", "krlv: unknown option --bogus"},
    {kKrlv, "UnknownOptionAfterALevel", {"10", "--all"}, 2, "", "krlv: unknown option --all"},
    {kKrlv, "IntoWithoutItsDirectory", {"10", "--into"}, 2, "", "krlv: option --into needs a value: DIR"},
    {kKrlv, "DirectoryNotGiven", {"10", "-C"}, 2, "", "krlv: option -C needs a value: DIR"},
    {kKrlv, "DirectoryMissing", {"-C", "nowhere", "10"}, 2, "",
     "krlv: cannot change to directory nowhere: No such file or directory"},
};

class Untouched : public CommandLineRun, public testing::WithParamInterface<UntouchedCase> {};

TEST_P(Untouched, LeavesTheBoardByteForByteAsItWas) {
  const UntouchedCase& c = GetParam();
  const test::TreeSnapshot before = test::SnapshotTree(board_.path());
  const test::ProgramResult r = Run(c.program, c.args, board_.path());
  EXPECT_EQ(r.status, c.status) << r.out << r.err;
  EXPECT_EQ(r.out, c.out == "usage" ? Usage(c.program) : c.out);
  if (c.err.empty()) {
    EXPECT_EQ(r.err, "");
  } else {
    EXPECT_THAT(r.err, StartsWith(c.err + "\n"));
  }
  EXPECT_EQ(test::SnapshotTree(board_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Args, Untouched, testing::ValuesIn(kUntouchedCases), [](const auto& info) {
  return std::string(info.param.program.title) + info.param.name;
});

TEST_F(CommandLineRun, KavrensBadUsageShowsTheSynopsisOnStandardError) {
  const test::ProgramResult r = Run(kKavren, {"--bogus"}, board_.path());
  EXPECT_EQ(r.err,
            "kavren: unknown option --bogus\n"
            "usage: kavren [-C DIR] [WORD]\n"
            "       kavren [-C DIR] --as USER --level LEVEL --into DIR\n"
            "       kavren -h | --help | --version\n"
            "Run 'kavren --help' for more.\n");
}

// The help names every option and command word that the program's manual
// page describes, and where KAVREN.CFG is read and what each exit status
// means.
struct ManPageCase {
  Program program;
  const char* page;
  std::vector<std::string> options;  // the page names at least these
  std::vector<std::string> words;    // likewise
};

const ManPageCase kManPageCases[] = {
    {kKavren, SOURCE_DIR "/man/kavren.1", {"-C", "-h", "--help", "--version"},
     {"UPDATE", "CDUPDATE", "OFF", "M", "F", "MOFF", "FOFF"}},
    {kKrlv, SOURCE_DIR "/man/krlv.1", {"--into", "-C", "-h", "--help", "--version"}, {"OFF", "MOFF", "FOFF", "M"}},
};

class HelpTest : public testing::TestWithParam<ManPageCase> {};

TEST_P(HelpTest, AgreesWithTheManPage) {
  const ManPageCase& c = GetParam();
  const std::string usage = Usage(c.program);
  const std::vector<std::string> options = test::ManPageTags(c.page, "OPTIONS");
  const std::vector<std::string> words = test::ManPageTags(c.page, "COMMAND WORDS");
  EXPECT_THAT(options, testing::IsSupersetOf(c.options));
  EXPECT_THAT(words, testing::IsSupersetOf(c.words));
  for (const std::string& option : options) EXPECT_THAT(usage, HasSubstr(option)) << option;
  for (const std::string& word : words) EXPECT_THAT(usage, testing::ContainsRegex("[ ,]" + word + "[ ,\n]")) << word;
  EXPECT_THAT(usage, HasSubstr("KAVREN.CFG"));
  for (const char* status : {"0 ", "1 ", "2 ", "128+n"}) EXPECT_THAT(usage, HasSubstr(status)) << status;
}

INSTANTIATE_TEST_SUITE_P(Programs, HelpTest, testing::ValuesIn(kManPageCases),
                         [](const auto& info) { return std::string(info.param.program.title); });

// -C DIR runs as if started in DIR: the same console and screens as a run
// started there, and nothing written where the program was started.
struct ElsewhereCase {
  Program program;
  std::string word;
  std::vector<std::string> same;  // below the board, as the twin's
  std::vector<std::string> gone;  // below the board, deleted by the run
};

const ElsewhereCase kElsewhereCases[] = {
    // M: the file list deleted, none built.
    {kKavren, "M", {"SCREENS/msgall.ans"}, {"SCREENS/dirsall.ans"}},
    // krlv deletes msg*, as it always has.
    {kKrlv, "10", {"SCREENS/msg10.ans", "SCREENS/dirs10.ans"}, {"SCREENS/MsgNotes.txt"}},
};

class Elsewhere : public CommandLineRun, public testing::WithParamInterface<ElsewhereCase> {};

TEST_P(Elsewhere, DirectoryRunsAsIfStartedThere) {
  const ElsewhereCase& c = GetParam();
  test::TempDir twin;
  test::WriteBusyBoard(twin.path());
  const test::ProgramResult here = Run(c.program, {c.word}, twin.path());
  const test::TreeSnapshot elsewhere_before = test::SnapshotTree(elsewhere_.path());
  const test::ProgramResult there = Run(c.program, {"-C", board_.path(), c.word}, elsewhere_.path());
  ASSERT_EQ(there.status, 0) << there.out << there.err;
  EXPECT_EQ(there.status, here.status);
  EXPECT_EQ(there.out, here.out);
  EXPECT_EQ(there.err, here.err);
  for (const std::string& name : c.same) EXPECT_EQ(test::ReadFile(board_ / name), test::ReadFile(twin / name)) << name;
  for (const std::string& name : c.gone) EXPECT_FALSE(test::Exists(board_ / name)) << name;
  EXPECT_EQ(test::SnapshotTree(elsewhere_.path()), elsewhere_before);
}

INSTANTIATE_TEST_SUITE_P(Programs, Elsewhere, testing::ValuesIn(kElsewhereCases),
                         [](const auto& info) { return std::string(info.param.program.title); });

// Each -C is taken from the one before, as make and git take them.
TEST_F(CommandLineRun, KavrensRelativeDirectoriesFollowEachOther) {
  const std::string parent = board_.path().substr(0, board_.path().rfind('/'));
  const std::string name = board_.path().substr(parent.size() + 1);
  const test::ProgramResult r = Run(kKavren, {"-C", parent, "-C", name, "OFF"}, elsewhere_.path());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_FALSE(test::Exists(board_ / "SCREENS/msgall.ans"));  // OFF deletes the caller's lists
  EXPECT_TRUE(test::Exists(board_ / "SCREENS/MsgNotes.txt"));
}


const Program kKrview{"Krview", KRVIEW_BIN};
const Program kKrcheck{"Krcheck", KRCHECK_BIN};
const Program kMkboard{"Mkboard", MKBOARD_BIN};

// Each program with words that make a run of it in the busy board, so that
// a refusal can only come from the option beside them.
struct DashProgram {
  Program program;
  std::vector<std::string> words;
  const char* name;  // begins each message
};

const DashProgram kDashPrograms[] = {
    {kKavren, {}, "kavren"},
    {kKrlv, {"10"}, "krlv"},
    {kKrview, {"page.ans"}, "krview"},
    {kKrcheck, {}, "krcheck"},
    {kMkboard, {"board.txt", "out"}, "mkboard"},
};

// Options that no program takes, and -C short of its directory: each is
// refused with its name, the synopsis and where the help is, status 2, and
// the board as it was (krlv -v once read as level 0 and deleted every msg*
// and dirs* file; kavren -V ran a caller's run).
struct DashCase {
  const char* name;
  std::vector<std::string> before;  // before the program's words
  std::vector<std::string> after;   // after them
  std::string refusal;
};

const DashCase kDashCases[] = {
    {"UnknownLong", {"--bogus"}, {}, "unknown option --bogus"},
    {"UnknownLongWithValue", {"--speed=10"}, {}, "unknown option --speed"},
    {"UnknownShort", {"-q"}, {}, "unknown option -q"},
    {"LowerV", {"-v"}, {}, "unknown option -v"},
    {"UpperV", {"-V"}, {}, "unknown option -V"},
    {"LowerX", {"-x"}, {}, "unknown option -x"},
    {"UnknownAfterTheWords", {}, {"-v"}, "unknown option -v"},
    {"DirectoryWithoutItsValue", {}, {"-C"}, "option -C needs a value: DIR"},
};

std::string DashCaseName(const DashProgram& program, const DashCase& c) {
  return std::string(program.program.title) + c.name;
}

class DashTable : public CommandLineRun,
                  public testing::WithParamInterface<std::tuple<DashProgram, DashCase>> {};

TEST_P(DashTable, RefusesWithTheShortUsageAndTouchesNothing) {
  const auto& [program, c] = GetParam();
  std::vector<std::string> args = c.before;
  args.insert(args.end(), program.words.begin(), program.words.end());
  args.insert(args.end(), c.after.begin(), c.after.end());
  const test::TreeSnapshot before = test::SnapshotTree(board_.path());
  const test::ProgramResult r = Run(program.program, args, board_.path());
  EXPECT_EQ(r.status, 2) << r.out << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_THAT(r.err, StartsWith(std::string(program.name) + ": " + c.refusal + "\nusage: " + program.name + " "));
  EXPECT_THAT(r.err, EndsWith(std::string("Run '") + program.name + " --help' for more.\n"));
  EXPECT_THAT(r.err, Not(HasSubstr("Options:"))) << "the short usage, not the whole help";
  EXPECT_EQ(test::SnapshotTree(board_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Programs, DashTable,
                         testing::Combine(testing::ValuesIn(kDashPrograms), testing::ValuesIn(kDashCases)),
                         [](const auto& info) {
                           return DashCaseName(std::get<0>(info.param), std::get<1>(info.param));
                         });

// -CDIR is -C DIR, as getopt reads it: a missing DIR is refused by its name.
class JoinedDirectory : public CommandLineRun, public testing::WithParamInterface<DashProgram> {};

TEST_P(JoinedDirectory, IsTheDirectory) {
  const DashProgram& program = GetParam();
  std::vector<std::string> args = {"-Cnowhere"};
  args.insert(args.end(), program.words.begin(), program.words.end());
  const test::TreeSnapshot before = test::SnapshotTree(board_.path());
  const test::ProgramResult r = Run(program.program, args, board_.path());
  EXPECT_EQ(r.status, 2) << r.out << r.err;
  EXPECT_EQ(r.err, std::string(program.name) + ": cannot change to directory nowhere: No such file or directory\n");
  EXPECT_EQ(test::SnapshotTree(board_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Programs, JoinedDirectory, testing::ValuesIn(kDashPrograms),
                         [](const auto& info) { return std::string(info.param.program.title); });

// Every program: help and version on standard output, status 0, the version
// with the copyright and licence lines of the package's copyright file.
TEST_F(CommandLineRun, EveryProgramsVersionNamesTheLicence) {
  std::string licence;
  std::istringstream copyright(test::ReadFile(SOURCE_DIR "/debian/copyright"));
  for (std::string line; licence.empty() && std::getline(copyright, line);)
    if (line.rfind("License: ", 0) == 0) licence = line;
  ASSERT_FALSE(licence.empty());
  for (const DashProgram& program : kDashPrograms) {
    const test::ProgramResult r = Run(program.program, {"--version"}, board_.path());
    EXPECT_EQ(r.status, 0) << program.name;
    EXPECT_THAT(r.out, StartsWith(std::string(program.name) + " " + kProgramVersion + "\nCopyright "));
    EXPECT_THAT(r.out, HasSubstr("\n" + licence + ";")) << r.out;
    EXPECT_EQ(r.err, "");
    const test::ProgramResult help = Run(program.program, {"--help"}, board_.path());
    EXPECT_EQ(help.status, 0) << program.name;
    EXPECT_THAT(help.out, StartsWith(std::string("usage: ") + program.name + " "));
    EXPECT_THAT(help.out, HasSubstr("\nGuide: " + std::string(kGuidePath)));
  }
}

// After "--" every argument is a word: a file, a level, a command word.
TEST_F(CommandLineRun, AfterTheDoubleDashADashWordIsAWord) {
  test::WriteFile(board_ / "-page.ans", test::ReadFile(board_ / "page.ans"));
  const test::ProgramResult view = Run(kKrview, {"--", "-page.ans"}, board_.path());
  EXPECT_EQ(view.status, 0) << view.err;
  EXPECT_EQ(view.out, Run(kKrview, {"page.ans"}, board_.path()).out);
  const test::ProgramResult check = Run(kKrcheck, {"--", "-v"}, board_.path());
  EXPECT_EQ(check.status, 2);
  EXPECT_THAT(check.err, StartsWith("krcheck: unexpected argument -v\n"));
  // krlv takes "-x" after "--" as its level word: text that is no number is level 0.
  const test::ProgramResult level = Run(kKrlv, {"--", "-x"}, board_.path());
  EXPECT_EQ(level.status, 0) << level.err;
  EXPECT_TRUE(test::Exists(board_ / "SCREENS/msg0.ans")) << level.out;
  EXPECT_FALSE(test::Exists(board_ / "SCREENS/MsgNotes.txt"));
}

// A dash and a digit is a level: krlv -5 and -1.5 write their lists.
struct NegativeLevelCase {
  const char* word;
  const char* msg;  // the message list it writes
};

class NegativeLevel : public CommandLineRun, public testing::WithParamInterface<NegativeLevelCase> {};

TEST_P(NegativeLevel, IsALevelNotAnOption) {
  const test::ProgramResult r = Run(kKrlv, {GetParam().word}, board_.path());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(test::Exists(board_ / (std::string("SCREENS/") + GetParam().msg))) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Words, NegativeLevel,
                         testing::Values(NegativeLevelCase{"-5", "msg-5.ans"}, NegativeLevelCase{"-1.5", "msg-1.5.ans"}),
                         [](const auto& info) { return std::string(info.param.word[1] == '5' ? "Whole" : "Fraction"); });

// What a program was asked to print and cannot write is an error: a
// message on standard error and status 1, as GNU tools give.
struct LostOutputCase {
  const char* name;
  Program program;
  std::vector<std::string> args;
};

const LostOutputCase kLostOutputCases[] = {
    {"KavrenHelp", kKavren, {"--help"}},        {"KavrenVersion", kKavren, {"--version"}},
    {"KrlvHelp", kKrlv, {"-h"}},                {"KrlvVersion", kKrlv, {"--version"}},
    {"KrviewHelp", kKrview, {"--help"}},        {"KrviewTextPages", kKrview, {"page.ans"}},
    {"KrcheckHelp", kKrcheck, {"--help"}},      {"KrcheckReport", kKrcheck, {}},
    {"KrcheckJson", kKrcheck, {"--json"}},      {"MkboardVersion", kMkboard, {"--version"}},
};

class LostOutput : public CommandLineRun, public testing::WithParamInterface<LostOutputCase> {};

TEST_P(LostOutput, IsAWriteErrorWithStatusOne) {
  const LostOutputCase& c = GetParam();
  const test::TreeSnapshot before = test::SnapshotTree(board_.path());
  const test::ProgramResult r = test::RunProgram(c.program.path, c.args, board_.path(), "", "/dev/full");
  EXPECT_EQ(r.status, 1);
  const std::string program = test::RunProgram(c.program.path, {"--version"}, "/").out;
  EXPECT_EQ(r.err, program.substr(0, program.find(' ')) + ": write error: No space left on device\n");
  EXPECT_EQ(test::SnapshotTree(board_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Programs, LostOutput, testing::ValuesIn(kLostOutputCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The console of a run is a display: when it cannot be written, or is
// thrown away, the run still does its work and ends as it would.
struct LostConsoleCase {
  const char* name;
  Program program;
  std::vector<std::string> args;
  std::vector<std::string> screens;  // below the board, as the twin's
};

const LostConsoleCase kLostConsoleCases[] = {
    {"KavrenCaller", kKavren, {}, {"SCREENS/msgall.ans", "SCREENS/dirsall.ans"}},
    {"KavrenUpdate", kKavren, {"UPDATE"}, {"messconf.krd", "filearea.krd"}},
    {"KrlvLevel", kKrlv, {"10"}, {"SCREENS/msg10.ans", "SCREENS/dirs10.ans"}},
};

// Where the console goes: /dev/full loses every write, which is one
// warning at the end; /dev/null throws the output away unread, so a pass
// forms no progress lines for it and nothing is warned of.
struct ConsoleTarget {
  const char* name;
  const char* path;
  bool warns;
};

const ConsoleTarget kConsoleTargets[] = {{"Lost", "/dev/full", true}, {"Unread", "/dev/null", false}};

class ConsoleElsewhere : public CommandLineRun,
                         public testing::WithParamInterface<std::tuple<LostConsoleCase, ConsoleTarget>> {};

TEST_P(ConsoleElsewhere, LeavesTheRunStanding) {
  const auto& [c, target] = GetParam();
  test::TempDir twin;
  test::WriteBusyBoard(twin.path());
  const test::ProgramResult shown = Run(c.program, c.args, twin.path());
  const test::ProgramResult elsewhere = test::RunProgram(c.program.path, c.args, board_.path(), "", target.path);
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(elsewhere.status, 0);
  const std::string name = test::RunProgram(c.program.path, {"--version"}, "/").out;
  const std::string warning =
      name.substr(0, name.find(' ')) + ": warning: cannot write to standard output: No space left on device\n";
  EXPECT_EQ(elsewhere.err, shown.err + (target.warns ? warning : ""));
  for (const std::string& file : c.screens)
    EXPECT_EQ(test::ReadFile(board_ / file), test::ReadFile(twin / file)) << file;
}

INSTANTIATE_TEST_SUITE_P(Runs, ConsoleElsewhere,
                         testing::Combine(testing::ValuesIn(kLostConsoleCases), testing::ValuesIn(kConsoleTargets)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// The failure exit keeps its status and its cause line; the lost console
// adds its one warning after it.
TEST_F(CommandLineRun, LostConsoleKeepsTheFailureExit) {
  test::TempDir empty;
  const test::ProgramResult r = test::RunProgram(KRLV_BIN, {"10"}, empty.path(), "", "/dev/full");
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, StartsWith("krlv: cannot open kavren.cfg: No such file or directory; read "));
  EXPECT_THAT(r.err, EndsWith("\nkrlv: warning: cannot write to standard output: No space left on device\n"));
}

}  // namespace
}  // namespace kav
