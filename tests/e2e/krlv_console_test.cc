// krlv's console on a terminal (a pseudo-terminal): the colours and places
// of its texts, as the sysop sees them. On a pipe the same texts appear
// without escapes (krlv_e2e_test.cc).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ansi_bytes.h"
#include "support/board_with_caches.h"
#include "support/pty_program.h"
#include "support/temp_dir.h"
#include "tools/mkboard/board.h"

namespace kav::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct TerminalRun {
  int status = -1;
  std::string out;  // as the terminal got it (line ends are CR LF there)
};

// Runs `program` on a new 80 x 25 pseudo-terminal, in `cwd`, and collects
// everything it writes until it ends.
TerminalRun RunOnTerminal(const std::string& program, const std::vector<std::string>& args, const std::string& cwd) {
  LiveProgram live(LiveProgram::Kind::kTerminal, program, args, cwd);
  TerminalRun run;
  run.status = live.Wait();
  run.out = live.output();
  return run;
}

class LevelConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mkboard::Board board;
    board.conferences = {{"Main Board", "", 0, 0, 0, 0, 1}};
    mkboard::Area area;
    area.name = "Uploads";
    area.path = "C:\\FILES\\UP";
    board.areas = {area, area};
    WriteBoardWithCaches(board, {}, dir_.path());
  }

  TempDir dir_;
};

// Colour 11 is bright cyan by its colour (never bold): ESC[96m.
TEST_F(LevelConsoleTest, OffIsShownInLightCyan) {
  const TerminalRun run = RunOnTerminal(KRLV_BIN, {"off"}, dir_.path());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, HasSubstr(ESC "[37mDeleting KAVREN-LV screens...\r\n" ESC "[30m\r\n"));
  EXPECT_THAT(run.out, HasSubstr(ESC "[96mTURNING OFF KAVREN-LV...\r\n"));
  EXPECT_THAT(run.out, Not(HasSubstr("version:")));
}

// The banner after a clear, then each record's progress line at its place:
// row 10, column 2 for conferences and row 11, column 11 for areas, the
// text in blue and the number in cyan.
TEST_F(LevelConsoleTest, BannerAndProgressLinesInTheirColoursAndPlaces) {
  const TerminalRun run = RunOnTerminal(KRLV_BIN, {"010"}, dir_.path());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, HasSubstr(ESC "[0m" ESC "[2J" ESC "[H\r\n" ESC "[92mKAVREN-LV" ESC "[32mversion:" ESC
                                     "[92m3.0          "));
  EXPECT_THAT(run.out, HasSubstr(ESC "[37mCustom creating KAVREN ANSI LISTS for Level: " ESC "[97m010\r\n" ESC "[37m"));
  EXPECT_THAT(run.out,
              HasSubstr(ESC "[10;2H" ESC "[34mKAVREN-LV processing MESSAGE Conference # " ESC "[36m 1  \r\n"));
  for (const char* n : {" 1  ", " 2  "})
    EXPECT_THAT(run.out,
                HasSubstr(std::string(ESC "[11;11H" ESC "[34mKAVREN-LV processing FILE Area # " ESC "[36m") + n + "\r\n"));
}

}  // namespace
}  // namespace kav::test
