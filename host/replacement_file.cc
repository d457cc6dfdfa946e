/*
 * Joins an output to a temporary file's descriptor; a commit flushes the output before the file is
 * renamed.
 */
#include "host/replacement_file.h"

#include "host/failure.h"

namespace kav {

ReplacementFile::ReplacementFile(const std::string& target, Durability durability)
    : file_(target, 0666), durability_(durability) {
  out_.emplace(file_.fd(), target, OutputFile::WriteErrors::kReport);
}

void ReplacementFile::Commit() {
  try {
    out_->Flush();
  } catch (const Failure&) {
    // Dropped first, as it uses file_'s descriptor.
    out_.reset();
    file_.Discard();
    throw;
  }
  out_.reset();
  file_.Commit(durability_ == Durability::kOnDisk);
}

}  // namespace kav
