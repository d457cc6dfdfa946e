/*
 * Starts a child process with fixed arguments, directory and environment, and wires its standard
 * streams to pipes. The pipes are made and the typed-ahead keys written before the fork, then the
 * child replaces itself while the parent keeps the far ends. The caller owns the returned
 * descriptors and must reap the pid.
 */
#include "support/exec_program.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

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

PipedProgram StartOnPipes(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                          const std::string& typed_ahead, int output_fd) {
  int in[2], out[2] = {-1, -1}, err[2];
  // Close-on-exec keeps the original pipe ends out of the program; the copies dup2 makes on 0, 1
  // and 2 stay open.
  if (::pipe2(in, O_CLOEXEC) || (output_fd < 0 && ::pipe2(out, O_CLOEXEC)) || ::pipe2(err, O_CLOEXEC))
    throw std::runtime_error("pipe failed");
  if (::write(in[1], typed_ahead.data(), typed_ahead.size()) != static_cast<ssize_t>(typed_ahead.size()))
    throw std::runtime_error("typed-ahead keys do not fit the pipe");
  PipedProgram started;
  started.pid = ::fork();
  if (started.pid < 0) throw std::runtime_error("fork failed");
  if (started.pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(output_fd >= 0 ? output_fd : out[1], 1);
    ::dup2(err[1], 2);
    ExecProgram(program, args, cwd, false);
  }
  ::close(in[0]);
  // The parent drops its write ends, or reading would never reach end of file. A given `output_fd`
  // remains the caller's.
  if (output_fd < 0) ::close(out[1]);
  ::close(err[1]);
  started.input = in[1];
  started.output = out[0];
  started.error = err[0];
  return started;
}

}  // namespace kav::test
