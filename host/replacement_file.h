// A file that replaces its target whole. The bytes go to a new file beside
// the target (host/temporary_file.h: a unique name that no deletion pattern
// matches, created exclusively, never through a symlink, removed by a
// signal's end too); Commit() flushes it and renames it over the target in
// one step. A reader of the target sees the old file or the new one, never
// half of either. Left uncommitted, the new file is removed. The new file
// has the mode a plain create gives (0666 less the umask).
#pragma once

#include <optional>
#include <string>

#include "host/output_file.h"
#include "host/temporary_file.h"

namespace kav {

class ReplacementFile {
 public:
  // kOnDisk puts the file and the rename on disk before Commit() returns;
  // kFlushed only hands them to the system, for files a run makes anew each
  // time (the screens), where a crash costs nothing but that run.
  enum class Durability { kOnDisk, kFlushed };

  // Throws Failure naming `target` when no new file can be made beside it.
  explicit ReplacementFile(const std::string& target, Durability durability = Durability::kOnDisk);
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  OutputFile& out() { return *out_; }
  // Throws Failure; the new file is gone afterwards whatever happened.
  void Commit();

 private:
  TemporaryFile file_;
  std::optional<OutputFile> out_;
  Durability durability_;
};

}  // namespace kav
