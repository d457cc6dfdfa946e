// Runs a built program directly (never through a shell) in a directory,
// with a clean environment, feeding standard input and capturing standard
// output (or sending it to a file) and standard error. A program the build
// did not make fails the test (RequireBuilt).
#pragma once

#include <string>
#include <vector>

namespace kav::test {

struct ProgramResult {
  int status = -1;         // exit status, or 128 + signal
  std::string out, err;
};

// Throws, failing the test that runs it, when `program` is not an
// executable file: a program the build did not make is a failure, never a
// reason to skip.
void RequireBuilt(const std::string& program);

// `input` is written to the program's standard input, which is then closed.
// With an `output_file`, standard output goes to that file (created or
// emptied; /dev/full for a full disk) and `out` stays empty.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& cwd, const std::string& input = "",
                         const std::string& output_file = "");

}  // namespace kav::test
