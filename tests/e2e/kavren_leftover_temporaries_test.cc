// What killed runs leave behind, met by the next run of each kind in each
// directory it writes into: the update run in its working directory, the
// caller run and krlv in ScreenDir, krlv --into in its directory. Each
// removes the temporary a killed run left (unheld, its last write minutes
// ago) and spares one that another run holds and one just made.
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/file_stamp.h"
#include "support/held_file.h"
#include "support/run_program.h"
#include "support/safety_board.h"
#include "support/temp_dir.h"

namespace kav::test {
namespace {

using ::testing::UnorderedElementsAre;

struct RunCase {
  const char* name;
  const char* program;
  std::vector<std::string> args;
  std::string dir;  // below the board's root: where the run writes
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class LeftoverRunTest : public ::testing::TestWithParam<RunCase> {
 protected:
  LeftoverRunTest() : board_(20) {
    node_ = board_.AddNode("node", 50);
    MakeDir(board_ / "out");
  }

  SafetyBoard board_;
  std::string node_;
};

TEST_P(LeftoverRunTest, RemovesAKilledRunsLeftoverAndSparesHeldAndYoungOnes) {
  const RunCase& c = GetParam();
  const std::string dir = board_ / c.dir;
  const std::string killed = dir + "/.kavren-Kill01.tmp", held = dir + "/.kavren-Held01.tmp",
                    young = dir + "/.kavren-Yng001.tmp";
  for (const std::string& path : {killed, held, young}) WriteFile(path, std::string(4096, 'k'));
  const time_t long_ago = std::time(nullptr) - 20 * 60;
  SetFileTime(killed, long_ago);
  SetFileTime(held, long_ago);
  const HeldFile holder(held);

  std::vector<std::string> args;
  for (const std::string& arg : c.args) args.push_back(arg == "OUT" ? board_ / "out" : arg);
  const ProgramResult r = RunProgram(c.program, args, node_, "x");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(TemporariesIn(dir), UnorderedElementsAre(".kavren-Held01.tmp", ".kavren-Yng001.tmp"));
  EXPECT_EQ(ReadFile(held), std::string(4096, 'k'));
}

INSTANTIATE_TEST_SUITE_P(
    EachRunInEachDirectory, LeftoverRunTest,
    ::testing::Values(RunCase{"Update", KAVREN_BIN, {"UPDATE"}, "node"},
                      RunCase{"CdUpdate", KAVREN_BIN, {"CDUPDATE"}, "node"},
                      RunCase{"Caller", KAVREN_BIN, {}, "screens"},
                      RunCase{"Krlv", KRLV_BIN, {"10"}, "screens"},
                      RunCase{"KrlvInto", KRLV_BIN, {"--into", "OUT", "10", "200"}, "out"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kav::test
