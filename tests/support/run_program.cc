/*
 * Runs a program to its end and gathers what it wrote. After checking that it exists and starting
 * it on pipes, one poll loop both feeds standard input and drains output and error, so neither
 * side has to finish before the other moves. The child is reaped once both outputs have closed.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "support/exec_program.h"

namespace kav::test {

void RequireBuilt(const std::string& program) {
  if (::access(program.c_str(), X_OK) != 0) throw std::runtime_error("program not built: " + program);
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& cwd, const std::string& input, const std::string& output_file) {
  RequireBuilt(program);
  ::signal(SIGPIPE, SIG_IGN);  // a program that ends without reading its input
  int output_fd = -1;
  if (!output_file.empty()) {
    output_fd = ::open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output_fd < 0) throw std::runtime_error("cannot create " + output_file);
  }
  // With an output file, `started.output` is expected to be negative: poll skips negative
  // descriptors, and the loop then counts the error pipe alone.
  const PipedProgram started = StartOnPipes(program, args, cwd, "", output_fd);
  if (output_fd >= 0) ::close(output_fd);
  int input_fd = started.input;
  ProgramResult result;
  size_t written = 0;
  if (input.empty()) ::close(input_fd), input_fd = -1;
  struct pollfd fds[3] = {{started.output, POLLIN, 0}, {started.error, POLLIN, 0}, {input_fd, POLLOUT, 0}};
  int open_outputs = started.output >= 0 ? 2 : 1;
  while (open_outputs > 0) {
    fds[2].fd = input_fd;
    if (::poll(fds, 3, -1) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      // At end of file a pipe may report POLLHUP without POLLIN; the read that returns 0 is what
      // closes it and lowers the count.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char block[65536];
      ssize_t n = ::read(fds[i].fd, block, sizeof block);
      if (n > 0) (i == 0 ? result.out : result.err).append(block, static_cast<size_t>(n));
      else {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open_outputs;
      }
    }
    if (input_fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t n = ::write(input_fd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<size_t>(n);
      // A failed write, such as EPIPE with SIGPIPE ignored, drops the rest of the input but keeps
      // collecting output.
      if (n < 0 || written == input.size()) {
        ::close(input_fd);
        input_fd = -1;
      }
    }
  }
  if (input_fd >= 0) ::close(input_fd);
  int status = 0;
  ::waitpid(started.pid, &status, 0);
  // Exit 3 gives 3; death by SIGKILL (9) gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace kav::test
