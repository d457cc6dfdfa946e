// The rows of a list gathered in one reserved buffer and handed to the
// output in blocks of at least kBlockSize bytes, which the output writes
// through at once: each row's bytes are copied once before they are
// written. A failure while the list is written (the exception passing
// through) still hands on what was gathered, so the output keeps every row
// written before it, as row-by-row writes would.
#pragma once

#include <string>

#include "host/output_file.h"

namespace kav::screen {

class RowBlocks {
 public:
  static constexpr size_t kBlockSize = 64 * 1024;

  explicit RowBlocks(ByteSink& out) : out_(out) { bytes_.reserve(kBlockSize + kRowRoom); }
  ~RowBlocks();
  RowBlocks(const RowBlocks&) = delete;
  RowBlocks& operator=(const RowBlocks&) = delete;

  // The buffer rows are appended to.
  std::string& bytes() { return bytes_; }

  // Called after each row: hands on a full block.
  void RowDone() {
    if (bytes_.size() >= kBlockSize) HandOn();
  }

  // Hands on what is gathered; the list's end calls it.
  void HandOn();

 private:
  // Room for the longest row with a page break after it.
  static constexpr size_t kRowRoom = 1024;

  ByteSink& out_;
  std::string bytes_;
};

}  // namespace kav::screen
