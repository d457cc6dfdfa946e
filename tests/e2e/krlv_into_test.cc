// krlv --into DIR LEVEL...: every level's lists in one run, written into DIR
// and replaced whole there, with ScreenDir left alone.
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/safety_board.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace kav::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Runs krlv from a node directory, with the lists going to an empty directory that has to exist
// before the run. The two files put into ScreenDir have names that a plain run deletes, so they
// would be gone if a run with --into cleared that directory.
class IntoTest : public ::testing::Test {
 protected:
  IntoTest() : board_(300) {
    node_ = board_.AddNode("node", 50);
    MakeDir(Out());
    WriteFile(board_.screens() + "/msgall.ans", "a caller's screen");
    WriteFile(board_.screens() + "/dirs99.ans", "another level's list");
  }
  std::string Out() const { return board_ / "out"; }
  std::string Out(const std::string& name) const { return Out() + "/" + name; }
  ProgramResult Krlv(const std::vector<std::string>& args) const { return RunProgram(KRLV_BIN, args, node_, "x"); }

  // The pair that `krlv LEVEL` writes into ScreenDir, read back; ScreenDir
  // is put back as it was.
  std::pair<std::string, std::string> PairOfOneLevel(const std::string& level, const std::string& text) {
    // A plain run deletes the other msg and dirs files in ScreenDir, so the directory is emptied
    // and refilled from this snapshot; the next call and the ScreenDir checks then start from the
    // same files. The text argument is the level as the file names spell it: 010 gives msg10.ans.
    const auto before = Snapshot(board_.screens());
    // EXPECT and not ASSERT, as ASSERT returns without a value and this function must return its
    // lists.
    EXPECT_EQ(Krlv({level}).status, 0);
    std::pair<std::string, std::string> lists = {ReadFile(board_.screens() + "/msg" + text + ".ans"),
                                                 ReadFile(board_.screens() + "/dirs" + text + ".ans")};
    fs::remove_all(board_.screens());
    MakeDir(board_.screens());
    for (const auto& [name, bytes] : before) WriteFile(board_.screens() + "/" + name, bytes);
    return lists;
  }

  SafetyBoard board_;
  std::string node_;
};

TEST_F(IntoTest, SeveralLevelsInOneRunAsEachLevelAloneWouldWriteThem) {
  // 10 and 010 share their file names, so four levels leave six files, and that one pair has to
  // match both expected pairs.
  const struct {
    std::string level, text;
  } levels[] = {{"10", "10"}, {"200", "200"}, {"30.5", "30.5"}, {"010", "10"}};
  std::vector<std::pair<std::string, std::string>> expected;
  for (const auto& l : levels) expected.push_back(PairOfOneLevel(l.level, l.text));
  const auto screens = Snapshot(board_.screens());

  const ProgramResult r = Krlv({"--into", Out(), "10", "200", "30.5", "010"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Snapshot(board_.screens()), screens) << "ScreenDir is not used";
  std::set<std::string> names;
  for (size_t i = 0; i < std::size(levels); ++i) {
    SCOPED_TRACE(levels[i].level);
    EXPECT_EQ(ReadFile(Out("msg" + levels[i].text + ".ans")), expected[i].first);
    EXPECT_EQ(ReadFile(Out("dirs" + levels[i].text + ".ans")), expected[i].second);
    names.insert({"msg" + levels[i].text + ".ans", "dirs" + levels[i].text + ".ans"});
  }
  // The set has no duplicates and is in order, so the comparison also fails on a leftover
  // temporary or a list of a level not asked for.
  EXPECT_EQ(EntryNames(Out()), std::vector<std::string>(names.begin(), names.end()));
}

// Refused before anything is read or written: usage on standard error,
// status 2.
TEST_F(IntoTest, ARequestThatIsNoneIsRefusedAndTouchesNothing) {
  // A command word is refused in capitals or small letters and on either side of the option, and
  // the message repeats it as it was typed.
  const struct {
    std::vector<std::string> args;
    std::string refusal;
  } refused[] = {
      {{"--into"}, "option --into needs a value: DIR"},
      {{"--into", Out()}, "option --into needs a level"},
      {{"--into", "", "10"}, "option --into needs a value: DIR"},
      {{"--into", Out(), "10", "M"}, "option --into takes no command word: M"},
      {{"--into", Out(), "OFF"}, "option --into takes no command word: OFF"},
      {{"--into", Out(), "moff"}, "option --into takes no command word: moff"},
      {{"FOFF", "--into", Out(), "20"}, "option --into takes no command word: FOFF"},
      {{"--into", Out(), "10", "--into", Out()}, "option --into given twice"},
  };
  const auto node = Snapshot(node_), screens = Snapshot(board_.screens());
  for (const auto& c : refused) {
    SCOPED_TRACE(c.refusal);
    const ProgramResult r = Krlv(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, StartsWith("krlv: " + c.refusal + "\nusage: krlv"));
  }
  EXPECT_EQ(Snapshot(node_), node);
  EXPECT_EQ(Snapshot(board_.screens()), screens);
  EXPECT_TRUE(fs::is_directory(Out()));
  EXPECT_THAT(EntryNames(Out()), IsEmpty());
}

// With -C, a relative DIR is taken from the working directory it names.
TEST_F(IntoTest, ARelativeDirectoryFollowsMinusC) {
  const auto ten = PairOfOneLevel("10", "10");
  // krlv starts in the board's root, where ../out would lie outside the board; only from node does
  // it lead to the out directory.
  const ProgramResult r = RunProgram(KRLV_BIN, {"-C", "node", "--into", "../out", "10"}, board_ / "", "x");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFile(Out("msg10.ans")), ten.first);
  EXPECT_EQ(ReadFile(Out("dirs10.ans")), ten.second);
}

TEST_F(IntoTest, AMissingDirectoryIsTheFailureExitNamingIt) {
  const ProgramResult r = Krlv({"--into", board_ / "nowhere", "10"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, StartsWith("krlv: "));
  EXPECT_THAT(r.err, HasSubstr(board_ / "nowhere" + ": No such file or directory"));
  EXPECT_FALSE(fs::exists(board_ / "nowhere"));
}

// The third list cannot be put in place: the run ends in the failure exit,
// the lists already renamed stay whole, and nothing half made is left.
TEST_F(IntoTest, ALevelFailingHalfWayLeavesTheListsBeforeItWhole) {
  const auto ten = PairOfOneLevel("10", "10");
  const auto twenty = PairOfOneLevel("20", "20");
  // A directory at the list's name cannot be replaced by renaming a file onto it. By then msg10,
  // dirs10 and msg20 are in place, and the exact listing below allows neither a file of level 30
  // nor a temporary.
  MakeDir(Out("dirs20.ans"));
  const ProgramResult r = Krlv({"--into", Out(), "10", "20", "30"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("dirs20.ans"));
  EXPECT_EQ(ReadFile(Out("msg10.ans")), ten.first);
  EXPECT_EQ(ReadFile(Out("dirs10.ans")), ten.second);
  EXPECT_EQ(ReadFile(Out("msg20.ans")), twenty.first);
  EXPECT_TRUE(fs::is_directory(Out("dirs20.ans")));
  EXPECT_EQ(EntryNames(Out()), (std::vector<std::string>{"dirs10.ans", "dirs20.ans", "msg10.ans", "msg20.ans"}));
}

// A board showing the lists while they are made gets the old ones or the
// new ones, never a part.
TEST_F(IntoTest, AReaderDuringTheRunSeesOnlyWholeLists) {
  const auto ten = PairOfOneLevel("10", "10");
  // Level 10 comes first, and the seven others keep the run busy while its two lists are being
  // read.
  const std::vector<std::string> levels = {"10", "11", "12", "13", "14", "15", "16", "17"};
  for (int round = 0; round < 5; ++round) {
    WriteFile(Out("msg10.ans"), "old");
    WriteFile(Out("dirs10.ans"), "old");
    std::vector<std::string> args = {"--into", Out()};
    args.insert(args.end(), levels.begin(), levels.end());
    // The program is started without waiting for it, so the reads below can overlap its writes.
    // The sets keep each distinct content once; an empty or cut-off read would be one more
    // element.
    const pid_t pid = StartProgram(KRLV_BIN, args, node_);
    std::set<std::string> msgs, dirs;
    for (int reads = 0; reads < 2000; ++reads) {
      msgs.insert(ReadFile(Out("msg10.ans")));
      dirs.insert(ReadFile(Out("dirs10.ans")));
    }
    ASSERT_EQ(WaitForProgram(pid), 0);
    // A subset, since timing decides whether a round sees the old list, the new one or both.
    EXPECT_THAT(msgs, ::testing::IsSubsetOf({std::string("old"), ten.first}));
    EXPECT_THAT(dirs, ::testing::IsSubsetOf({std::string("old"), ten.second}));
    EXPECT_THAT(TemporariesIn(Out()), IsEmpty());
  }
}

// Links wherever a new file might be made, and at a list's own name: none
// is followed; the list's link is replaced by the list.
TEST_F(IntoTest, NoLinkInTheDirectoryIsFollowed) {
  const auto ten = PairOfOneLevel("10", "10");
  WriteFile(board_ / "victim", "keep");
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::mt19937 random(7);
  for (int i = 0; i < 500; ++i) {
    std::string unique;
    for (int k = 0; k < 6; ++k) unique += alphabet[random() % alphabet.size()];
    const std::string name = Out(".kavren-" + unique + ".tmp");
    // Odd links lead to a file whose bytes would change, even ones to a missing file that would
    // appear. A name drawn twice is skipped, because create_symlink throws on an existing one;
    // is_symlink also sees a link whose target is missing, which exists would not.
    if (!fs::is_symlink(name)) fs::create_symlink(i % 2 ? board_ / "victim" : board_ / "nowhere", name);
  }
  fs::create_symlink(board_ / "victim", Out("msg10.ans"));
  // Counted and not assumed to be 501, as a repeated name makes one link fewer.
  const size_t links = EntryNames(Out()).size();

  const ProgramResult r = Krlv({"--into", Out(), "10"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFile(board_ / "victim"), "keep");
  EXPECT_FALSE(fs::exists(board_ / "nowhere"));
  EXPECT_FALSE(fs::is_symlink(Out("msg10.ans")));
  EXPECT_EQ(ReadFile(Out("msg10.ans")), ten.first);
  EXPECT_EQ(ReadFile(Out("dirs10.ans")), ten.second);
  EXPECT_EQ(EntryNames(Out()).size(), links + 1);  // dirs10.ans; nothing deleted
}

}  // namespace
}  // namespace kav::test
