// krlv's command line: help, the version and bad usage leave the board byte
// for byte as it was (above all ScreenDir, whose msg* and dirs* files a run
// deletes, a sysop's MsgNotes.txt among them); --into is an option, never a
// level; -C runs in another directory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Runs the built krlv as a child process and judges it from outside, by exit status, output
// streams and the files left behind. Each fixture test gets its own busy board, and tree snapshots
// around a run show whether a directory was touched. Help text is fetched from the program, then
// compared across spellings and against the man page. The last test compares a run through -C with
// one started in place on a twin board.
std::string Usage() { return test::RunProgram(KRLV_BIN, {"--help"}, "/").out; }

class KrlvCommandLine : public testing::Test {
 protected:
  // Written anew for each test, which matters because a real run deletes screens that another test
  // expects to find.
  KrlvCommandLine() { test::WriteBusyBoard(board_.path()); }

  // The working directory decides which board is used unless the arguments carry a -C.
  test::ProgramResult Krlv(const std::vector<std::string>& args, const std::string& cwd) {
    return test::RunProgram(KRLV_BIN, args, cwd);
  }

  test::TempDir board_;
  test::TempDir elsewhere_;
};

struct UntouchedCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  std::string out;  // exact; "usage" for the help text
  std::string err;  // its first line; "" for none
};

// Rows with a level before the bad option show that the level alone does not start a run: the
// whole line is read before anything is deleted.
const UntouchedCase kUntouchedCases[] = {
    {"Help", {"--help"}, 0, "usage", ""},
    {"ShortHelp", {"-h"}, 0, "usage", ""},
    {"HelpAfterALevel", {"10", "--help"}, 0, "usage", ""},
    {"Version", {"--version"}, 0, std::string("krlv ") + kProgramVersion + "\n", ""},
    {"UnknownOption", {"--bogus"}, 2, "", "krlv: unknown option --bogus"},
    {"UnknownOptionAfterALevel", {"10", "--all"}, 2, "", "krlv: unknown option --all"},
    {"IntoWithoutItsDirectory", {"10", "--into"}, 2, "", "krlv: option --into needs a directory"},
    {"DirectoryNotGiven", {"10", "-C"}, 2, "", "krlv: option -C needs a directory"},
    {"DirectoryMissing", {"-C", "nowhere", "10"}, 2, "",
     "krlv: cannot change to directory nowhere: No such file or directory"},
};

class Untouched : public KrlvCommandLine, public testing::WithParamInterface<UntouchedCase> {};

TEST_P(Untouched, LeavesTheBoardByteForByteAsItWas) {
  const UntouchedCase& c = GetParam();
  const test::TreeSnapshot before = test::SnapshotTree(board_.path());
  // Run from inside the board, so a run started by mistake would find its configuration and show
  // up in the snapshot.
  const test::ProgramResult r = Krlv(c.args, board_.path());
  EXPECT_EQ(r.status, c.status) << r.out << r.err;
  EXPECT_EQ(r.out, c.out == "usage" ? Usage() : c.out);
  if (c.err.empty()) {
    EXPECT_EQ(r.err, "");
  } else {
    // Compares the complete first line, with its line end, and leaves the text after it open.
    EXPECT_THAT(r.err, StartsWith(c.err + "\n"));
  }
  EXPECT_EQ(test::SnapshotTree(board_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Args, Untouched, testing::ValuesIn(kUntouchedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KrlvHelp, AgreesWithTheManPage) {
  const std::string usage = Usage();
  const std::string page = SOURCE_DIR "/man/krlv.1";
  const std::vector<std::string> options = test::ManPageTags(page, "OPTIONS");
  const std::vector<std::string> words = test::ManPageTags(page, "COMMAND WORDS");
  // Keeps the loops below from passing on an empty list of tags.
  EXPECT_THAT(options, testing::IsSupersetOf({"--into", "-C", "-h", "--help", "--version"}));
  EXPECT_THAT(words, testing::IsSupersetOf({"OFF", "MOFF", "FOFF", "M"}));
  for (const std::string& option : options) EXPECT_THAT(usage, HasSubstr(option)) << option;
  // Separators on both sides keep M from being matched inside MOFF.
  for (const std::string& word : words) EXPECT_THAT(usage, testing::ContainsRegex("[ ,]" + word + "[ ,\n]")) << word;
  EXPECT_THAT(usage, HasSubstr("KAVREN.CFG"));
  for (const char* status : {"0 ", "1 ", "2 ", "128+n"}) EXPECT_THAT(usage, HasSubstr(status)) << status;
}

TEST_F(KrlvCommandLine, DirectoryRunsAsIfStartedThere) {
  // The first run alters its board, so the second needs an equal one of its own.
  test::TempDir twin;
  test::WriteBusyBoard(twin.path());
  const test::ProgramResult here = Krlv({"10"}, twin.path());
  const test::TreeSnapshot elsewhere_before = test::SnapshotTree(elsewhere_.path());
  const test::ProgramResult there = Krlv({"-C", board_.path(), "10"}, elsewhere_.path());
  // A failed run ends the test here, before its missing lists add further failures.
  ASSERT_EQ(there.status, 0) << there.out << there.err;
  EXPECT_EQ(there.out, here.out);
  EXPECT_EQ(there.err, here.err);
  // Held as std::string so that the same name serves both path joins and the failure message.
  for (const std::string name : {"SCREENS/msg10.ans", "SCREENS/dirs10.ans"})
    EXPECT_EQ(test::ReadFile(board_ / name), test::ReadFile(twin / name)) << name;
  EXPECT_FALSE(test::Exists(board_ / "SCREENS/MsgNotes.txt"));  // krlv deletes msg*, as it always has
  // The lists must land on the board named by -C, with nothing created or changed where the
  // program was started.
  EXPECT_EQ(test::SnapshotTree(elsewhere_.path()), elsewhere_before);
}

}  // namespace
}  // namespace kav
