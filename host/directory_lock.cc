/*
 * Opens the working directory and takes an exclusive flock on it, keeping the descriptor open for
 * the holder's life because closing it gives up the lock.
 */
#include "host/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "host/descriptor.h"
#include "host/failure.h"

namespace kav {

DirectoryLock::DirectoryLock(const std::string& held_cause) {
  fd_ = OpenDescriptor(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) throw SystemFailure("cannot lock", "the working directory", errno);
  int r;
  do {
    r = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r == 0) return;
  // Saved first because close may overwrite errno; the close is needed here because a constructor
  // that throws never runs the destructor.
  const int error = errno;
  ::close(fd_);
  if (error == EWOULDBLOCK) throw Failure("cannot lock", "the working directory", held_cause);
  throw SystemFailure("cannot lock", "the working directory", error);
}

DirectoryLock::~DirectoryLock() { ::close(fd_); }

}  // namespace kav
