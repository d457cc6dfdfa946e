#include "support/exec_program.h"

#include <unistd.h>

namespace kav::test {

void ExecProgram(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                 bool terminal) {
  if (::chdir(cwd.c_str()) != 0) ::_exit(126);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp{const_cast<char*>("PATH=/usr/bin:/bin"), const_cast<char*>("LC_ALL=C")};
  if (terminal) envp.push_back(const_cast<char*>("TERM=xterm"));
  envp.push_back(nullptr);
  ::execve(program.c_str(), argv.data(), envp.data());
  ::_exit(127);
}

}  // namespace kav::test
