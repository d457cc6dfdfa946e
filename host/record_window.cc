#include "host/record_window.h"

#include <cstring>

namespace kav {

const unsigned char* RecordWindow::View(uint64_t offset, size_t length) {
  if (!Holds(offset, length)) Fill(offset);
  return bytes_.get() + (offset - start_);
}

// Past what came from the file, the window holds zeros; they stand for the
// file's bytes only where the file ends inside the window.
bool RecordWindow::Holds(uint64_t offset, size_t length) const {
  if (!bytes_ || offset < start_ || offset - start_ > kWindowSize - length) return false;
  return offset - start_ + length <= filled_ || (end_ && *end_ < start_ + kWindowSize);
}

void RecordWindow::Fill(uint64_t offset) {
  if (!bytes_) bytes_ = std::make_unique<unsigned char[]>(kWindowSize);
  start_ = offset;
  if (end_ && offset >= *end_) {
    filled_ = 0;
    std::memset(bytes_.get(), 0, kWindowSize);
    return;
  }
  filled_ = file_.ReadAt(offset, bytes_.get(), kWindowSize);
  if (filled_ < kWindowSize) end_ = offset + filled_;
}

}  // namespace kav
