/*
 * Keeps one window of the file in memory; a write that does not fit flushes it and loads another
 * that starts at that write's own offset.
 */
#include "host/blocked_record_writes.h"

#include <algorithm>
#include <cstring>

namespace kav {

BlockedRecordWrites::BlockedRecordWrites(RecordFile& file) : file_(file), block_(new unsigned char[kBlockSize]) {}

void BlockedRecordWrites::WriteAt(uint64_t offset, const unsigned char* data, size_t length) {
  if (used_ == 0 || offset < start_ || offset + length > start_ + kBlockSize) {
    Flush();
    start_ = offset;
    // The file's own bytes where no record is written, zeros past its end.
    used_ = file_.ReadUpTo(start_, block_.get(), kBlockSize);
    std::memset(block_.get() + used_, 0, kBlockSize - used_);
  }
  const size_t at = static_cast<size_t>(offset - start_);
  std::memcpy(block_.get() + at, data, length);
  used_ = std::max(used_, at + length);
}

void BlockedRecordWrites::Flush() {
  if (used_ == 0) return;
  const size_t used = used_;
  // Cleared before the write, so a block whose write throws is dropped and not written again by a
  // later call.
  used_ = 0;
  file_.WriteAt(start_, block_.get(), used);
}

}  // namespace kav
