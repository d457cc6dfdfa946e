// Record reads through a read window: the file is read in blocks of
// kWindowSize bytes, each block with one read at the offset of the record
// that first needs it, so a run that reads records in order makes one
// system call per block instead of one per record. The bytes read are the
// file's as RecordFile::ReadAt gives them: past the end of the file they are
// zero, so a record past the end reads as zeros and a short last record is
// padded. The end of the file is taken as the first block that ran short
// found it; records beyond it read as zeros without another system call.
// A window serves one reader at a time and sees no writes made after a
// block was read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "host/record_file.h"
#include "host/work_block.h"

namespace kav {

class RecordWindow {
 public:
  static constexpr size_t kWindowSize = 128 * 1024;
  static_assert(kWindowSize <= WorkBlock::kSize);

  explicit RecordWindow(const RecordFile& file) : file_(file) {}

  // The `length` bytes at `offset`, `length` at most kWindowSize. The
  // pointer stays valid until the next call. Throws Failure when the file
  // cannot be read.
  const unsigned char* View(uint64_t offset, size_t length) {
    // Inline for the common case of a record inside what was read.
    if (offset >= start_ && offset - start_ < ready_ && length <= ready_ - (offset - start_))
      return bytes_->bytes() + (offset - start_);
    return ViewElsewhere(offset, length);
  }

  // Gives the window's block back for another use, such as the next list;
  // a later view reads into a block again.
  void Release() {
    bytes_.reset();
    start_ = 0;
    ready_ = 0;
  }

 private:
  const unsigned char* ViewElsewhere(uint64_t offset, size_t length);
  bool Holds(uint64_t offset, size_t length) const;
  void Fill(uint64_t offset);

  const RecordFile& file_;
  std::optional<WorkBlock> bytes_;  // its first kWindowSize bytes, taken on the first read
  uint64_t start_ = 0;              // file offset of bytes_[0]
  size_t ready_ = 0;                // bytes_[0, ready_) hold the file's bytes or zeros
  std::optional<uint64_t> end_;     // the end of the file, once a read ran short
};

}  // namespace kav
