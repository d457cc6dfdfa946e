/*
 * Forks a child that prepares itself and then becomes the program, while the parent waits with
 * wait4, which gives the exit status and resource usage of that child in one call. The child
 * reports its own setup failures as exit statuses: 125 for the CPUs, 126 for the directory, 127
 * when execve fails. RunMeasured returns these like a status of the program, and MustRun turns
 * them into exceptions.
 */
#include "measured_run.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace bench {

namespace {

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// As `taskset` does: the process and what it starts may run on the first
// `count` CPUs of those it may use now.
void HoldToCpus(int count) {
  cpu_set_t cpus, held;
  if (::sched_getaffinity(0, sizeof cpus, &cpus) != 0) ::_exit(125);
  CPU_ZERO(&held);
  // CPU numbers may have gaps: with 2, 3 and 6 usable and a count of 2, CPUs 2 and 3 are kept.
  for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < count; ++cpu) {
    if (!CPU_ISSET(cpu, &cpus)) continue;
    CPU_SET(cpu, &held);
    ++kept;
  }
  if (::sched_setaffinity(0, sizeof held, &held) != 0) ::_exit(125);
}

}  // namespace

Outcome RunMeasured(const std::vector<std::string>& argv, const std::string& cwd, RunOptions options) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int null_fd = ::open("/dev/null", O_RDWR);
    ::dup2(null_fd, 0);
    ::dup2(null_fd, 1);
    if (!options.show_errors) ::dup2(null_fd, 2);
    if (::chdir(cwd.c_str()) != 0) ::_exit(126);
    // Done in the child, so the bench keeps its own CPUs; the affinity lasts through execve.
    if (options.cpus > 0) HoldToCpus(options.cpus);
    // execve does not search PATH, so argv[0] must be a path, and a relative one is resolved from
    // cwd.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    char* envp[] = {const_cast<char*>("PATH=/usr/bin:/bin"), const_cast<char*>("LC_ALL=C"), nullptr};
    ::execve(args[0], args.data(), envp);
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (::wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("wait4 failed");
  Outcome outcome;
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A program killed by signal 9 gives 137.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  outcome.cpu_seconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  outcome.peak_rss_kib = usage.ru_maxrss;
  return outcome;
}

Outcome MustRun(const std::vector<std::string>& argv, const std::string& cwd, RunOptions options) {
  const Outcome outcome = RunMeasured(argv, cwd, options);
  if (outcome.status != 0) throw std::runtime_error(argv[0] + " ended with status " + std::to_string(outcome.status));
  return outcome;
}

}  // namespace bench
