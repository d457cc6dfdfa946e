#include "host/record_window.h"

#include <cstring>

namespace kav {

const unsigned char* RecordWindow::View(uint64_t offset, size_t length) {
  if (!Holds(offset, length)) Fill(offset);
  return bytes_.get() + (offset - start_);
}

// A block that came up short ended at the end of the file, so the zeros
// after what was read stand for the bytes past the end: the whole block
// serves.
bool RecordWindow::Holds(uint64_t offset, size_t length) const {
  return bytes_ && offset >= start_ && offset - start_ <= kWindowSize - length;
}

void RecordWindow::Fill(uint64_t offset) {
  if (!bytes_) bytes_ = std::make_unique<unsigned char[]>(kWindowSize);
  start_ = offset;
  if (end_ && offset >= *end_) {
    std::memset(bytes_.get(), 0, kWindowSize);
    return;
  }
  const size_t filled = file_.ReadAt(offset, bytes_.get(), kWindowSize);
  if (filled < kWindowSize) end_ = offset + filled;
}

}  // namespace kav
