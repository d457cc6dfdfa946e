// The child's side of every program a test starts: into its directory, then
// the program itself, executed directly (never through a shell) with a clean
// environment.
#pragma once

#include <string>
#include <vector>

namespace kav::test {

// Never returns: exits 126 when `cwd` cannot be entered, 127 when the
// program cannot be executed. On a terminal, TERM is set as well.
[[noreturn]] void ExecProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::string& cwd, bool terminal);

}  // namespace kav::test
