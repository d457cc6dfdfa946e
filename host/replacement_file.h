// A file that replaces its target whole. The bytes go to a new file beside
// the target, under a name no other file has (created exclusively, never
// through a symlink); Commit() flushes it to disk and renames it over the
// target in one step. A reader of the target sees the old file or the new
// one, never half of either. Left uncommitted, the new file is removed.
#pragma once

#include <memory>
#include <string>

#include "host/output_file.h"

namespace kav {

class ReplacementFile {
 public:
  // Throws Failure when no new file can be created beside `target`.
  explicit ReplacementFile(const std::string& target);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  OutputFile& out() { return *file_; }
  // Throws Failure; the new file is gone afterwards whatever happened.
  void Commit();

 private:
  std::string target_;
  std::unique_ptr<OutputFile> file_;
  bool committed_ = false;
};

}  // namespace kav
