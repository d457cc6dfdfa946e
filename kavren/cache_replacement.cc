#include "kavren/cache_replacement.h"

#include "host/file_ops.h"

namespace kav {

namespace {
const std::string& CopyOf(const std::string& cache_path, const std::string& copy_path) {
  CopyFileOrEmpty(cache_path, copy_path);
  return copy_path;
}
}  // namespace

CacheReplacement::CacheReplacement(const std::string& cache_path)
    : cache_path_(cache_path),
      remover_{cache_path + ".new"},
      copy_(CopyOf(cache_path_, remover_.path), RecordFile::Mode::kReadWrite) {}

CacheReplacement::CopyRemover::~CopyRemover() {
  if (!keep) RemoveQuietly(path);
}

void CacheReplacement::Commit() {
  ReplaceFile(remover_.path, cache_path_);
  remover_.keep = true;
}

}  // namespace kav
