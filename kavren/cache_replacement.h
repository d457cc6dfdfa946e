// A cache rewritten as a whole, so that no reader ever sees it half
// written and a failed update leaves it as it was. The new records go into
// a temporary beside the cache (a unique name, created exclusively, never
// through a link; see host/temporary_file.h), begun as a byte-for-byte copy
// of the old cache, so that every record the run does not write (a
// passed-over CD-ROM area, records beyond today's count, the unwritten slot
// bytes) keeps its bytes. The working directory may be writable by others,
// so only a regular file at the cache's name, not reached through a link,
// is an old cache: a link there gives an empty start and is replaced. The
// new cache has the old one's read and write bits alone, or 0666 less the
// umask when there was none. Sync() puts the copy on disk;
// Commit() renames it over the cache. A replacement destroyed before
// Commit(), or ended by a signal, removes its copy.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "host/record_file.h"
#include "host/temporary_file.h"

namespace kav {

class CacheReplacement {
 public:
  // `cache_path` is the cache's host path; a missing cache, or a link at
  // its name, starts an empty copy. Throws Failure when the copy cannot be made.
  explicit CacheReplacement(const std::string& cache_path);
  CacheReplacement(const CacheReplacement&) = delete;
  CacheReplacement& operator=(const CacheReplacement&) = delete;

  RecordFile& records() { return copy_; }
  void Sync() { copy_.Sync(); }
  void Commit();

 private:
  TemporaryFile temporary_;
  std::optional<mode_t> mode_;  // the old cache's read and write bits
  RecordFile copy_;
};

}  // namespace kav
