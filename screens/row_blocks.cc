#include "screens/row_blocks.h"

namespace kav::screen {

void RowBlocks::HandOn() {
  out_.Write(bytes_);
  bytes_.clear();
}

// Only a failure leaves rows behind (the list's end hands them on). They
// go out all the same; a second failure while doing so is dropped so that
// the first one, the cause, is the one reported.
RowBlocks::~RowBlocks() {
  if (bytes_.empty()) return;
  try {
    out_.Write(bytes_);
  } catch (...) {
  }
}

}  // namespace kav::screen
