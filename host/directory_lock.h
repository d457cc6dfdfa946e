// The update run's hold on its working directory: an exclusive flock on the
// directory itself, so that no lock file is ever left in the tree. The lock
// is taken without waiting; it ends with the holder, however the run ends.
#pragma once

namespace kav {

inline constexpr const char* kDirectoryHeld = "another process holds this directory's update lock";

class DirectoryLock {
 public:
  // Locks the working directory. Throws Failure with the cause
  // kDirectoryHeld when another process holds it.
  DirectoryLock();
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace kav
