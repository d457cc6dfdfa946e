// Directory texts that hold shell syntax (";", "$(...)", backquotes, pipes,
// redirections, quotes and blanks) are only ever paths: DEL, DIR and COPY,
// and the built programs, use exactly the directory named, and nothing
// that text says is ever run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/area_caches.h"
#include "dos/copy_command.h"
#include "dos/del_command.h"
#include "dos/dir_command.h"
#include "support/captured_console.h"
#include "support/small_board.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

// What a shell would run from such a text: it would make a file "pwned".
const std::string kShell = ";touch pwned;$(touch pwned)`touch pwned`|touch pwned&>x'q\"";

// Every entry named "pwned" below `root`, and in the places a shell started
// by a program or by the test would have made one.
std::vector<std::string> Pwned(const std::string& root) {
  std::vector<std::string> found;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root))
    if (e.path().filename() == "pwned") found.push_back(e.path().string());
  for (const fs::path& dir : {fs::current_path(), fs::path("/"), fs::temp_directory_path()})
    if (fs::exists(dir / "pwned")) found.push_back((dir / "pwned").string());
  return found;
}

class ShellSyntaxTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Pwned(board_.root.path()), std::vector<std::string>{}); }
  void TearDown() override { EXPECT_EQ(Pwned(board_.root.path()), std::vector<std::string>{}); }

  test::Board board_{"drop " + kShell, "data " + kShell, "screens " + kShell};
};

TEST_F(ShellSyntaxTest, DelDirAndCopyInProcess) {
  DriveMap map;
  map.AddLine("COM2:=" + board_.screens / ("modem " + kShell));
  test::CapturedConsole console;
  test::WriteFile(board_.screens / "msgall.ans", "old");
  test::WriteFile(board_.screens / "keep.txt", "keep");
  test::WriteFile(board_.screens / ("modem " + kShell), "");

  DeleteFiles(board_.screens.path + "\\msgall.*", map, console.console);
  EXPECT_FALSE(test::Exists(board_.screens / "msgall.ans"));
  EXPECT_TRUE(test::Exists(board_.screens / "keep.txt"));

  WriteDirectoryListing(board_.screens.path, map, board_.root / "dir.txt");
  const std::string listing = test::ReadFile(board_.root / "dir.txt");
  EXPECT_NE(listing.find("keep     txt         4 "), std::string::npos) << listing;

  CopyToDevice(board_.screens.path + "\\keep.txt", "COM2:", map, console.console, 1LL << 62);
  EXPECT_EQ(test::ReadFile(board_.screens / ("modem " + kShell)), "keep");
  EXPECT_EQ(console.out(), "        1 file(s) copied\n");
}

// An update run and then a remote caller's run: the drop file, the host
// files and the screens are all in such directories, and the wait notice goes to a device mapped to a
// file of such a name.
TEST_F(ShellSyntaxTest, CallerRun) {
  std::vector<std::string> config = board_.Items();
  config.push_back("COM2:=" + board_.root / ("modem " + kShell));
  board_.WriteConfig(config);
  board_.WriteCaller("2", "28800");
  board_.WriteHostFiles();
  test::WriteFile(board_.root / ("modem " + kShell), "");
  test::WriteFile(board_.screens / "msgall.old", "old");
  test::WriteFile(board_.screens / "dirsall.old", "old");
  test::WriteFile(board_.screens / "keep.txt", "keep");

  const test::ProgramResult update = board_.Run(KAVREN_BIN, {"UPDATE"});
  EXPECT_EQ(update.status, 0) << update.out << update.err;
  const test::ProgramResult result = board_.Run(KAVREN_BIN);
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_FALSE(test::Exists(board_.screens / "msgall.old"));
  EXPECT_FALSE(test::Exists(board_.screens / "dirsall.old"));
  EXPECT_TRUE(test::Exists(board_.screens / "keep.txt"));
  EXPECT_NE(test::ReadFile(board_.screens / "msgall.ans").find("GENERAL"), std::string::npos);
  EXPECT_TRUE(test::Exists(board_.screens / "dirsall.ans"));
  EXPECT_NE(test::ReadFile(board_.root / ("modem " + kShell)).find("Engaging KAV-REN 3.0"), std::string::npos);
}

// The update run with area paths that hold shell syntax: a CD-ROM area
// counted from a listing of its directory, and an area counted from its file
// list, both reached through a drive.
TEST_F(ShellSyntaxTest, UpdateRunOverAreaPaths) {
  const std::string cd = "cd " + kShell;
  const std::string lists = "lists " + kShell;
  test::MakeDir(board_.root / cd);
  test::WriteFile(board_.root / (cd + "/ONE.ZIP"), std::string(100, '1'));
  test::WriteFile(board_.root / (cd + "/TWO.ZIP"), std::string(250, '2'));
  test::MakeDir(board_.root / lists);
  test::WriteFile(board_.root / (lists + "/FILES.BBS"),
                  test::DosLines({test::Pad("PROGRAM.ZIP", 14) + "   12345  03-05-24  A program"}));
  std::vector<std::string> config = board_.Items();
  config.push_back("C:=" + board_.root.path());
  board_.WriteConfig(config);
  board_.WriteCaller();
  test::WriteFile(board_.data / "MCONF.DAT", test::ConferenceBytes(0, "GENERAL"));
  test::WriteFile(board_.data / "FAREA.DAT",
                  test::AreaBytes(0, "CD", "C:\\" + cd, "C:\\" + cd + "\\FILES.BBS", true) +
                      test::AreaBytes(0, "LISTED", "C:\\" + lists, "C:\\" + lists + "\\FILES.BBS"));

  const test::ProgramResult result = board_.Run(KAVREN_BIN, {"CDUPDATE"});
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  const AreaCache cache(board_.root / kAreaCacheName);
  EXPECT_EQ(cache.Read(1).file_count, 2);
  EXPECT_EQ(cache.Read(1).byte_count, 350);
  EXPECT_EQ(cache.Read(2).file_count, 1);
  EXPECT_EQ(cache.Read(2).byte_count, 12345);
  EXPECT_NE(test::ReadFile(board_.root / "dir.txt").find(" Directory of C:\\cd ;touch pwned;"), std::string::npos);
}

TEST_F(ShellSyntaxTest, LevelRun) {
  board_.WriteConfig(board_.Items());
  board_.WriteCaller();
  board_.WriteHostFiles();
  test::WriteFile(board_.screens / "msg20.ans", "old");
  const test::ProgramResult result = board_.Run(KRLV_BIN, {"10"});
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_FALSE(test::Exists(board_.screens / "msg20.ans"));
  EXPECT_TRUE(test::Exists(board_.screens / "msg10.ans"));
  EXPECT_TRUE(test::Exists(board_.screens / "dirs10.ans"));
}

}  // namespace
}  // namespace kav
