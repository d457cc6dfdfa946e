#include "kavren/cache_replacement.h"

#include "host/file_ops.h"

namespace kav {

namespace {
// The temporary's path once it holds the old cache's bytes.
const std::string& CopyOf(const std::string& cache_path, const TemporaryFile& copy) {
  CopyFileInto(cache_path, copy.fd(), copy.target());
  return copy.path();
}
}  // namespace

CacheReplacement::CacheReplacement(const std::string& cache_path)
    : temporary_(cache_path, 0666), copy_(CopyOf(cache_path, temporary_), RecordFile::Mode::kReadWrite) {}

void CacheReplacement::Commit() { temporary_.Commit(/*sync=*/true); }

}  // namespace kav
