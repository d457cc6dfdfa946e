#include "kavren/cache_replacement.h"

#include "host/file_ops.h"

namespace kav {

CacheReplacement::CacheReplacement(const std::string& cache_path)
    : temporary_(cache_path, 0666),
      mode_(CopyFileInto(cache_path, temporary_.fd(), temporary_.target())),
      copy_(temporary_.path(), RecordFile::Mode::kReadWrite) {}

// The old cache's mode is set only now, when the copy is written: a
// read-only cache would otherwise keep the run from writing its records.
void CacheReplacement::Commit() {
  if (mode_) SetModeOf(temporary_.fd(), *mode_, temporary_.target());
  temporary_.Commit(/*sync=*/true);
}

}  // namespace kav
