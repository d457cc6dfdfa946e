// A hold on the working directory: an exclusive flock on the
// directory itself, so that no lock file is ever left in the tree. The lock
// is taken without waiting; it ends with the holder, however the run ends.
#pragma once

#include <string>

namespace kav {

class DirectoryLock {
 public:
  // Locks the working directory. Throws Failure with the cause `held_cause`
  // when another process holds it.
  explicit DirectoryLock(const std::string& held_cause);
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace kav
