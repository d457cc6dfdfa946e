// A large working block of memory (a read window, the rows of a list being
// gathered) that is handed on from one use to the next in a thread. A fresh
// page costs a page fault on its first touch, about as much time as writing
// a few dozen KiB to a file, so a run that writes one list after another
// takes the blocks the first list left instead of touching new ones.
#pragma once

#include <cstddef>

namespace kav {

class WorkBlock {
 public:
  // A read window of 128 KiB, or a block of rows of as much with room for
  // a long row and a page break past it.
  static constexpr size_t kSize = 132 * 1024;

  // Takes a block this thread gave back, or makes one. Its bytes are
  // whatever its last use left there.
  WorkBlock();
  // Gives the block back for the thread's next use (a few are kept; any
  // more are freed).
  ~WorkBlock();
  WorkBlock(const WorkBlock&) = delete;
  WorkBlock& operator=(const WorkBlock&) = delete;

  char* data() const { return data_; }
  unsigned char* bytes() const { return reinterpret_cast<unsigned char*>(data_); }

 private:
  char* data_;
};

}  // namespace kav
