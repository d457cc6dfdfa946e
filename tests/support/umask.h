// Sets the process's umask for one scope; the programs a test starts inside
// it inherit the mask.
#pragma once

#include <sys/stat.h>

namespace kav::test {

class Umask {
 public:
  explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
  ~Umask() { ::umask(saved_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t saved_;
};

}  // namespace kav::test
