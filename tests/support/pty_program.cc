/*
 * Runs a program live on pipes or on a pseudo-terminal, so that a test can type to it, watch its
 * output and collect its exit status. ReadSome is the one place that reads; WaitForOutput and Wait
 * call it until their deadline, and what it reads piles up in `out_` and `err_`. A negative
 * `status_` marks a child not yet reaped, which is what allows signalling it and makes the
 * destructor kill it.
 */
#include "support/pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <stdexcept>

#include "support/exec_program.h"
#include "support/run_program.h"

namespace kav::test {

namespace {

// The monotonic clock keeps deadlines right when the system time is changed.
long long NowMs() {
  struct timespec ts;
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

// The -1 makes a second close harmless and makes poll skip the descriptor.
void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// In the session leader that holds the terminal: forks; the child returns,
// in a process group of its own (a background job), to start the program;
// this process lets go of the terminal, waits for the child and ends with
// its exit status, or 128 + the signal that ended or stopped it.
void RunInBackground() {
  const pid_t job = ::fork();
  if (job < 0) ::_exit(125);
  if (job == 0) {
    // Child and parent both set the group, so it is in place whichever of them runs first.
    if (::setpgid(0, 0) != 0) ::_exit(125);
    return;
  }
  ::setpgid(job, job);
  const int null = ::open("/dev/null", O_RDWR);
  for (int fd = 0; fd <= 2; ++fd) ::dup2(null, fd);
  int status = 0;
  while (::waitpid(job, &status, WUNTRACED) < 0 && errno == EINTR) {
  }
  // A background job that touches the terminal may be stopped rather than ended, and would then
  // never exit by itself. WUNTRACED reports the stop; on Linux, SIGTTIN (21) gives 149.
  if (WIFSTOPPED(status)) {
    ::kill(job, SIGKILL);
    ::waitpid(job, nullptr, 0);
    ::_exit(128 + WSTOPSIG(status));
  }
  ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

}  // namespace

LiveProgram::LiveProgram(Kind kind, const std::string& program, const std::vector<std::string>& args,
                         const std::string& cwd, const std::string& typed_ahead)
    : kind_(kind) {
  RequireBuilt(program);
  ::signal(SIGPIPE, SIG_IGN);  // typing to a program that has ended
  if (kind != Kind::kPipes) {
    if (!typed_ahead.empty()) throw std::invalid_argument("no typed-ahead keys on a terminal");
    StartOnTerminal(program, args, cwd, TerminalSize{});
    return;
  }
  const PipedProgram started = StartOnPipes(program, args, cwd, typed_ahead);
  pid_ = started.pid;
  input_ = started.input;
  output_ = started.output;
  error_ = started.error;
}

LiveProgram::LiveProgram(TerminalSize size, const std::string& program, const std::vector<std::string>& args,
                         const std::string& cwd)
    : kind_(Kind::kTerminal) {
  RequireBuilt(program);
  ::signal(SIGPIPE, SIG_IGN);
  StartOnTerminal(program, args, cwd, size);
}

void LiveProgram::StartOnTerminal(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& cwd, TerminalSize size) {
  int master, slave;
  struct winsize window{static_cast<unsigned short>(size.rows), static_cast<unsigned short>(size.columns), 0, 0};
  if (::openpty(&master, &slave, nullptr, nullptr, &window) != 0) throw std::runtime_error("openpty failed");
  ::fcntl(master, F_SETFD, FD_CLOEXEC);
  ::tcgetattr(slave, &initial_);
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    ::close(master);
    // Makes the child a session leader with the slave as its controlling terminal and standard
    // streams. This must come before RunInBackground, which forks the job out of that session.
    if (::login_tty(slave) != 0) ::_exit(125);
    if (kind_ == Kind::kBackground) RunInBackground();
    ExecProgram(program, args, cwd, true);
  }
  ::close(slave);
  // One descriptor under three names: only `master_` is closed, by the destructor.
  master_ = input_ = output_ = master;
}

LiveProgram::~LiveProgram() {
  // Once the child is reaped its pid may belong to another process, so it must not be signalled.
  if (pid_ > 0 && status_ < 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (kind_ != Kind::kPipes) {
    CloseFd(master_);
    return;
  }
  CloseFd(input_);
  CloseFd(output_);
  CloseFd(error_);
}

// The result tells whether a stream is still open, not whether bytes came: a timeout also returns
// true, so callers keep their own deadline.
bool LiveProgram::ReadSome(int wait_ms) {
  struct pollfd fds[2] = {{output_, POLLIN, 0}, {error_, POLLIN, 0}};
  if (output_ < 0 && error_ < 0) return false;
  int r = ::poll(fds, 2, wait_ms);
  if (r < 0 && errno != EINTR) return false;
  for (int i = 0; i < 2; ++i) {
    // A hang-up counts as readable, because only the read that follows shows end of file.
    if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    char block[65536];
    ssize_t n = ::read(fds[i].fd, block, sizeof block);
    if (n > 0) {
      (i == 0 ? out_ : err_).append(block, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      // End of output; on a terminal EIO once the program's side is
      // closed. The master stays open, so its settings can still be read.
      if (i == 1) CloseFd(error_);
      else if (kind_ != Kind::kPipes) input_ = output_ = -1;
      else CloseFd(output_);
    }
  }
  return output_ >= 0 || error_ >= 0;
}

bool LiveProgram::WaitForOutput(const std::string& text, int limit_ms) {
  const long long deadline = NowMs() + limit_ms;
  // Searches everything collected so far, so text that came earlier matches at once and text split
  // over two reads is still found.
  while (out_.find(text) == std::string::npos) {
    long long left = deadline - NowMs();
    if (left <= 0 || !ReadSome(static_cast<int>(left))) return out_.find(text) != std::string::npos;
  }
  return true;
}

void LiveProgram::Type(const std::string& keys) {
  if (input_ < 0) throw std::logic_error("the program's input is closed");
  if (::write(input_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
    throw std::runtime_error("cannot type to the program");
}

void LiveProgram::Signal(int number) {
  if (pid_ > 0 && status_ < 0) ::kill(pid_, number);
}

void LiveProgram::CloseInput() {
  // On a terminal, input and output share the master, so closing it would also end reading.
  if (kind_ == Kind::kPipes) CloseFd(input_);
}

int LiveProgram::Wait(int limit_ms) {
  const long long deadline = NowMs() + limit_ms;
  // Output is drained before the exit is awaited, as a program blocked on a full pipe would never
  // end.
  while (NowMs() < deadline && ReadSome(static_cast<int>(deadline - NowMs()))) {
  }
  int status = 0;
  pid_t ended;
  while ((ended = ::waitpid(pid_, &status, WNOHANG)) == 0 && NowMs() < deadline) {
    struct timespec pause{0, 10 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
  }
  if (ended == 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
  }
  // A program killed at the deadline gives 128 + 9 = 137, unless it ended just before.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return status_;
}

struct termios LiveProgram::TerminalSettings() const {
  struct termios settings{};
  if (master_ < 0 || ::tcgetattr(master_, &settings) != 0) throw std::runtime_error("no terminal to read settings from");
  return settings;
}

bool LiveProgram::AwaitRawMode() const {
  // Checks up to 2000 times, 10 ms apart, so it gives up after about 20 seconds. Echo and line
  // mode must both be off.
  for (int i = 0; i < 2000; ++i) {
    if (!(TerminalSettings().c_lflag & (ECHO | ICANON))) return true;
    struct timespec pause{0, 10 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
  }
  return false;
}

}  // namespace kav::test
