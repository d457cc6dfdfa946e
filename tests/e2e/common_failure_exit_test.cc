// The built programs end to end on a small board: every failure of the
// configuration, the drop file and the host files ends in the program's
// failure exit (its message on standard output, the cause on standard
// error, status 1); a good run never changes the board's own files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "common/product_identity.h"
#include "support/file_stamp.h"
#include "support/small_board.h"

namespace kav {
namespace {

// Where the cause line says the guides are.
const std::string kKavrenDoc = std::string(kDocDirectory) + "/KAVREN.DOC";
const std::string kKrlvDoc = std::string(kDocDirectory) + "/KRLV.DOC";

using test::Board;

struct ProgramTexts {
  const char* name;
  const char* path;
  std::vector<std::string> args;
  const char* message;
  const char* read_doc;
  std::string doc;
};

const ProgramTexts kKavren{"kavren", KAVREN_BIN, {}, "KAV-REN encountering unknown ERROR.......Disengaging KAV-REN !!!",
                           "Read KAVREN.DOC...", kKavrenDoc};
const ProgramTexts kKrlv{"krlv", KRLV_BIN, {"10"}, "KAVREN-LV encountering unknown ERROR.......Disengaging KAVREN-LV !!!",
                         "Read KRLV.DOC...", kKrlvDoc};

struct FailureCase {
  const char* name;
  std::function<void(const Board&)> set_up;
  std::function<std::string(const Board&)> cause;
};

std::vector<std::string> Replaced(std::vector<std::string> items, size_t index, const std::string& text) {
  items[index] = text;
  return items;
}

const FailureCase kFailures[] = {
    {"NoConfig", [](const Board&) {}, [](const Board&) { return "cannot open kavren.cfg: No such file or directory"; }},
    {"TenItems",
     [](const Board& b) {
       std::vector<std::string> items = b.Items();
       items.pop_back();
       b.WriteConfig(items);
     },
     [](const Board&) { return "cannot read KAVREN.CFG: Input past end of file"; }},
    {"ByteOrderMarkConfig",
     [](const Board& b) { test::WriteFile(b.root / "KAVREN.CFG", "\xEF\xBB\xBF" + test::DosLines(b.Items())); },
     [](const Board&) { return "cannot read KAVREN.CFG: starts with a UTF-8 byte-order mark; remove it"; }},
    {"LongConfigLine",
     [](const Board& b) {
       std::string text;
       for (const std::string& item : Replaced(b.Items(), 6, std::string(1024 * 1024 + 1, 'F'))) text += item + "\n";
       test::WriteFile(b.root / "KAVREN.CFG", text);
     },
     [](const Board&) { return "cannot read KAVREN.CFG: line 7 is longer than 1 MiB"; }},
    {"MissingDropFileDir",
     [](const Board& b) {
       b.WriteConfig(Replaced(b.Items(), 0, b.root / "nodrop"));
       b.WriteHostFiles();
     },
     [](const Board& b) { return "cannot open " + b.root / "nodrop/TRIBBS.SYS" + ": No such file or directory"; }},
    {"MissingBbsDataDir",
     [](const Board& b) {
       b.WriteConfig(Replaced(b.Items(), 1, b.root / "nodata"));
       b.WriteCaller();
     },
     [](const Board& b) { return "cannot open " + b.root / "nodata/FAREA.DAT" + ": No such file or directory"; }},
};

class FailureExitTest : public testing::TestWithParam<std::tuple<ProgramTexts, FailureCase>> {};

TEST_P(FailureExitTest, ShowsTheMessageNamesTheCauseAndExitsWithOne) {
  const auto& [program, failure] = GetParam();
  Board board;
  failure.set_up(board);
  const test::ProgramResult result = board.Run(program.path, program.args);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, std::string(program.name) + ": " + failure.cause(board) + "; read " + program.doc + "\n");
  const std::string tail = std::string(program.message) + "\n\n" + program.read_doc + "\n";
  ASSERT_GE(result.out.size(), tail.size()) << result.out;
  EXPECT_EQ(result.out.substr(result.out.size() - tail.size()), tail) << result.out;
  EXPECT_EQ(result.out.rfind("READING KAVREN.CFG...\n", 0), 0u) << result.out;
  EXPECT_EQ(result.out.find('\x1b'), std::string::npos) << result.out;
}

INSTANTIATE_TEST_SUITE_P(Programs, FailureExitTest,
                         testing::Combine(testing::Values(kKavren, kKrlv), testing::ValuesIn(kFailures)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// The exact output of the commonest failure, the one a sysop meets first.
TEST(Kavren, EmptyDirectoryShowsTheFailureMessage) {
  test::TempDir dir;
  const test::ProgramResult result = test::RunProgram(KAVREN_BIN, {}, dir.path(), "x");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out,
            "READING KAVREN.CFG...\n"
            "KAV-REN encountering unknown ERROR.......Disengaging KAV-REN !!!\n"
            "\n"
            "Read KAVREN.DOC...\n");
  EXPECT_EQ(result.err, "kavren: cannot open kavren.cfg: No such file or directory; read " + kKavrenDoc + "\n");
}

TEST(Krlv, EmptyDirectoryShowsTheFailureMessage) {
  test::TempDir dir;
  const test::ProgramResult result = test::RunProgram(KRLV_BIN, {"10"}, dir.path(), "x");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out,
            "READING KAVREN.CFG...\n"
            "KAVREN-LV encountering unknown ERROR.......Disengaging KAVREN-LV !!!\n"
            "\n"
            "Read KRLV.DOC...\n");
  EXPECT_EQ(result.err, "krlv: cannot open kavren.cfg: No such file or directory; read " + kKrlvDoc + "\n");
}

// The board's files, read-only and with old times, are the same bytes with
// the same times after a caller run and a level run.
class HostFilesTest : public testing::Test {
 protected:
  HostFilesTest() {
    board_.WriteConfig(board_.Items());
    board_.WriteCaller();
    board_.WriteHostFiles();
    for (const std::string& path : HostFiles()) {
      ::chmod(path.c_str(), 0444);
      test::SetFileTime(path, 600000000);
      before_.push_back(test::StampOf(path));
    }
  }

  std::vector<std::string> HostFiles() const {
    return {board_.data / "MCONF.DAT", board_.data / "FAREA.DAT", board_.data / "USERS.SUP",
            board_.drop / "TRIBBS.SYS"};
  }

  void ExpectUnchanged() const {
    size_t i = 0;
    for (const std::string& path : HostFiles()) EXPECT_EQ(test::StampOf(path), before_[i++]) << path;
  }

  Board board_;
  std::vector<test::FileStamp> before_;
};

TEST_F(HostFilesTest, CallerRunReadsThemAndWritesOnlyItsScreens) {
  const test::ProgramResult result = board_.Run(KAVREN_BIN);
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
  EXPECT_TRUE(test::Exists(board_.screens / "msgall.ans"));
  EXPECT_TRUE(test::Exists(board_.screens / "dirsall.ans"));
  ExpectUnchanged();
}

TEST_F(HostFilesTest, LevelRunReadsThemAndWritesOnlyItsScreens) {
  const test::ProgramResult result = board_.Run(KRLV_BIN, {"10"});
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(test::Exists(board_.screens / "msg10.ans"));
  EXPECT_TRUE(test::Exists(board_.screens / "dirs10.ans"));
  ExpectUnchanged();
}

// The configuration and the board's files are found whatever the case of
// their names on disk; a missing drop file and missing host files read as
// empty, each with a warning, and are not created: the call is then a local
// logon of no one.
TEST(Kavren, NamesInAnyCaseAndMissingFilesReadAsEmpty) {
  Board board;
  std::vector<std::string> items = board.Items();
  items[1] = board.root / "DATA";  // the directory on disk is "data"
  test::WriteFile(board.root / "Kavren.Cfg", test::DosLines(items));
  const test::ProgramResult result = board.Run(KAVREN_BIN);
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_FALSE(test::Exists(board.drop / "TRIBBS.SYS"));
  for (const char* name : {"MCONF.DAT", "FAREA.DAT", "users.sup"}) EXPECT_FALSE(test::Exists(board.data / name)) << name;
  EXPECT_EQ(test::SplitLines(result.err).size(), 4u) << result.err;
  EXPECT_FALSE(test::Exists(board.root / "DATA"));
  EXPECT_TRUE(test::Exists(board.screens / "msgall.ans"));
}

}  // namespace
}  // namespace kav
