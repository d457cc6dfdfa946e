#include "host/work_block.h"

#include <memory>

namespace kav {

namespace {

// The blocks given back in this thread, last given back on top. A list
// holds three at once (its two read windows and its rows), so four kept
// serve the next list whole.
class KeptBlocks {
 public:
  static constexpr int kKept = 4;

  ~KeptBlocks() {
    for (int i = 0; i < count_; ++i) delete[] blocks_[i];
  }

  char* Take() { return count_ > 0 ? blocks_[--count_] : new char[WorkBlock::kSize]; }

  void Keep(char* block) {
    if (count_ < kKept) {
      blocks_[count_++] = block;
    } else {
      delete[] block;
    }
  }

 private:
  char* blocks_[kKept] = {};
  int count_ = 0;
};

thread_local KeptBlocks kept;

}  // namespace

WorkBlock::WorkBlock() : data_(kept.Take()) {}

WorkBlock::~WorkBlock() { kept.Keep(data_); }

}  // namespace kav
