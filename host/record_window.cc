#include "host/record_window.h"

#include <cstring>

namespace kav {

// Bytes past the end of the file are zeroed only as far as a view reaches,
// so a small file touches no more of the window than it fills.
const unsigned char* RecordWindow::ViewElsewhere(uint64_t offset, size_t length) {
  if (!Holds(offset, length)) Fill(offset);
  const size_t reach = static_cast<size_t>(offset - start_) + length;
  if (reach > ready_) {
    std::memset(bytes_->bytes() + ready_, 0, reach - ready_);
    ready_ = reach;
  }
  return bytes_->bytes() + (offset - start_);
}

// A block that came up short ended at the end of the file, so the zeros
// after what was read stand for the bytes past the end: the whole block
// serves.
bool RecordWindow::Holds(uint64_t offset, size_t length) const {
  return bytes_ && offset >= start_ && offset - start_ <= kWindowSize - length;
}

void RecordWindow::Fill(uint64_t offset) {
  if (!bytes_) bytes_.emplace();
  start_ = offset;
  ready_ = 0;
  if (end_ && offset >= *end_) return;
  ready_ = file_.ReadUpTo(offset, bytes_->bytes(), kWindowSize);
  if (ready_ < kWindowSize) end_ = offset + ready_;
}

}  // namespace kav
