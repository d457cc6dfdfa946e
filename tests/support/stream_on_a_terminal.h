// Puts a pseudo-terminal on standard output or standard error while it
// lives, so that a text quoted for it is quoted as for a terminal.
#pragma once

#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace kav::test {

class StreamOnATerminal {
 public:
  explicit StreamOnATerminal(int fd) : fd_(fd) {
    if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
    ::fflush(fd == 1 ? stdout : stderr);
    saved_ = ::dup(fd);
    ::dup2(slave_, fd);
  }
  ~StreamOnATerminal() {
    ::dup2(saved_, fd_);
    for (int fd : {saved_, slave_, master_}) ::close(fd);
  }
  StreamOnATerminal(const StreamOnATerminal&) = delete;
  StreamOnATerminal& operator=(const StreamOnATerminal&) = delete;

 private:
  int fd_, master_ = -1, slave_ = -1, saved_ = -1;
};

}  // namespace kav::test
