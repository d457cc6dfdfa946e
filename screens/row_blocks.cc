#include "screens/row_blocks.h"

#include <cstring>

namespace kav::screen {

namespace {
// Room past a full block for the longest row and a page break.
constexpr size_t kRowRoom = 4096;
static_assert(RowBlocks::kBlockSize + kRowRoom <= WorkBlock::kSize);
}  // namespace

RowBlocks::RowBlocks(ByteSink& out) : out_(out), buffer_(block_.data()), capacity_(kBlockSize + kRowRoom) {}

void RowBlocks::Append(std::string_view bytes) {
  if (capacity_ - used_ < bytes.size()) HandOn();
  if (bytes.size() > capacity_) {
    out_.Write(bytes);
    return;
  }
  std::memcpy(buffer_ + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void RowBlocks::MakeRoom(size_t length) {
  HandOn();
  if (length <= capacity_) return;
  larger_ = std::make_unique_for_overwrite<char[]>(length);
  buffer_ = larger_.get();
  capacity_ = length;
}

void RowBlocks::HandOnBlock() {
  // As in HandOn, nothing is left to hand on again if the write fails.
  const size_t rest = used_ - kBlockSize;
  used_ = 0;
  out_.Write(std::string_view(buffer_, kBlockSize));
  std::memmove(buffer_, buffer_ + kBlockSize, rest);
  used_ = rest;
}

void RowBlocks::HandOn() {
  if (used_ == 0) return;
  // Emptied first: a failing write leaves nothing for the destructor to
  // hand on a second time.
  const size_t length = used_;
  used_ = 0;
  out_.Write(std::string_view(buffer_, length));
}

// Only a failure leaves rows behind (the list's end hands them on). They
// go out all the same; a second failure while doing so is dropped so that
// the first one, the cause, is the one reported.
RowBlocks::~RowBlocks() {
  if (used_ == 0) return;
  try {
    out_.Write(std::string_view(buffer_, used_));
  } catch (...) {
  }
}

}  // namespace kav::screen
