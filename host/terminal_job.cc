/*
 * Compares a terminal's foreground process group with the caller's own.
 */
#include "host/terminal_job.h"

#include <unistd.h>

namespace kav {

bool IsBackgroundJobOf(int fd) {
  const pid_t foreground = ::tcgetpgrp(fd);
  return foreground > 0 && foreground != ::getpgrp();
}

}  // namespace kav
