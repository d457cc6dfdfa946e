// The rows of a list gathered in one buffer and handed to the output in
// whole blocks of kBlockSize bytes, which the output writes through at once:
// each row is written once, straight into the buffer, and copied no more
// before it is written (only the few bytes past a block move to the front).
// Whole blocks keep every write on the file's block boundaries, where the
// kernel fills its page cache in large pieces; writes that straddle them
// cost about half as much again. Larger blocks save little more, and each
// fresh page of the block costs a page fault. A failure while the list is
// written (the exception passing through) still hands on what was
// gathered, so the output keeps every row written before it, as row-by-row
// writes would.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "host/output_file.h"
#include "host/work_block.h"

namespace kav::screen {

class RowBlocks {
 public:
  static constexpr size_t kBlockSize = 128 * 1024;

  explicit RowBlocks(ByteSink& out);
  ~RowBlocks();
  RowBlocks(const RowBlocks&) = delete;
  RowBlocks& operator=(const RowBlocks&) = delete;

  // Appends fixed bytes: a heading, a page break, a footer.
  void Append(std::string_view bytes);

  // A place with room for `length` bytes after what is gathered; what is
  // written there is kept by Advance(the end of what was written).
  char* Room(size_t length) {
    if (capacity_ - used_ < length) MakeRoom(length);
    return buffer_ + used_;
  }
  void Advance(const char* end) { used_ = static_cast<size_t>(end - buffer_); }

  // Called after each row: hands on a full block.
  void RowDone() {
    if (used_ >= kBlockSize) HandOnBlock();
  }

  // Hands on what is gathered; the list's end calls it.
  void HandOn();

 private:
  void MakeRoom(size_t length);
  // Hands on the first kBlockSize bytes and keeps the rest.
  void HandOnBlock();

  ByteSink& out_;
  WorkBlock block_;
  std::unique_ptr<char[]> larger_;  // made only for a row longer than the block's room
  char* buffer_;                    // block_'s bytes, or larger_'s
  size_t capacity_;
  size_t used_ = 0;
};

}  // namespace kav::screen
