// A new file beside a file it is to replace: created under a unique name in
// the same directory (".kavren-XXXXXX.tmp", which no deletion pattern of the
// programs matches), exclusively and never through a symbolic link, and
// entered among the run's live temporaries so that a signal removes it too.
// It is held (an flock) from its creation to its rename or removal, which
// tells it from a killed run's leftover; the first temporary made in a
// directory removes that directory's leftovers first
// (host/leftover_temporaries.h).
// Commit() renames it over its target in one step; a temporary destroyed
// before that is removed. Readers of the target see the old file or the new
// one, never a part.
#pragma once

#include <sys/types.h>

#include <string>

namespace kav {

class TemporaryFile {
 public:
  // `target` is the host path the file will replace. `mode` is the mode of
  // the create, less the umask as for any create. Throws Failure naming the
  // target when the directory cannot take a new file.
  TemporaryFile(const std::string& target, mode_t mode);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  const std::string& target() const { return target_; }

  // Closes the file and renames it over the target; throws Failure, after
  // which the temporary is gone. With `sync`, the file and then the
  // directory are flushed to disk around the rename.
  void Commit(bool sync);

  // Closes and removes the temporary now, as the destructor would.
  void Discard();

 private:
  std::string target_;
  std::string path_;
  int fd_ = -1;
  int slot_ = -1;
  bool committed_ = false;
};

// The directory part of a host path, "." when it has none.
std::string DirectoryOf(const std::string& path);

}  // namespace kav
