// How a test starts a program: the child goes into its directory and
// executes the program directly (never through a shell) with a clean
// environment; on pipes, the parent keeps the other ends.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kav::test {

// Never returns: exits 126 when `cwd` cannot be entered, 127 when the
// program cannot be executed. On a terminal, TERM is set as well.
[[noreturn]] void ExecProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::string& cwd, bool terminal);

// A program started on pipes, and the parent's ends of them (-1 where the
// program has no pipe).
struct PipedProgram {
  pid_t pid = -1;
  int input = -1;   // to its standard input
  int output = -1;  // from its standard output
  int error = -1;   // from its standard error
};

// Starts `program` with standard input, output and error on pipes.
// `typed_ahead` is in standard input before the program starts (it must fit
// the pipe). With `output_fd` >= 0, standard output goes to that descriptor
// instead of a pipe.
PipedProgram StartOnPipes(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                          const std::string& typed_ahead = "", int output_fd = -1);

}  // namespace kav::test
