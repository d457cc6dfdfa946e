// A program the build did not make fails the test that runs it, on pipes
// and on a terminal alike, instead of passing or skipping it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/pty_program.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace kav::test {
namespace {

TEST(RunProgram, AProgramNotBuiltIsAFailure) {
  TempDir dir;
  const std::string missing = dir / "kavren";
  try {
    RunProgram(missing, {}, dir.path());
    ADD_FAILURE() << "a missing program ran";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "program not built: " + missing);
  }
  WriteFile(missing, "not a program");  // there, but not executable
  EXPECT_THROW(RunProgram(missing, {}, dir.path()), std::runtime_error);
  EXPECT_THROW(LiveProgram(LiveProgram::Kind::kTerminal, missing, {}, dir.path()), std::runtime_error);
  EXPECT_THROW(LiveProgram(LiveProgram::Kind::kPipes, missing, {}, dir.path()), std::runtime_error);
}

}  // namespace
}  // namespace kav::test
