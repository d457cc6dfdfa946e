#include "folder_files.h"

#include "host/failure.h"
#include "host/file_facts.h"

namespace kav::krview {

void RequireFolder(const std::string& doing, const std::string& dir) {
  const FileFacts facts = Examine(dir);
  if (facts.is_directory) return;
  if (facts.exists) throw Failure(doing, dir, "not a directory");
  // The open fails as the look did, and tells why.
  throw Failure(doing, dir, ReadOpenError(dir).value_or("it cannot be examined"));
}

}  // namespace kav::krview
