// Record writes gathered into whole blocks of a record file: the update's
// passes write each cache record in its turn, and a system call for each of
// a hundred thousand records costs more than the records themselves.
//
// A block is read from the file when the first write falls into it, so the
// bytes between records (the unwritten end of each area cache slot) keep
// what the file held, and is written back whole when a write falls outside
// it or at Flush(). What lies past the file's end reads as zeros, as the
// holes of a file written record by record read. Writes that are not yet
// flushed are lost when the writer is destroyed: the passes write into a
// copy that is thrown away when they fail, and flush before it is kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/record_file.h"

namespace kav {

class BlockedRecordWrites {
 public:
  static constexpr size_t kBlockSize = 64 * 1024;

  explicit BlockedRecordWrites(RecordFile& file);
  BlockedRecordWrites(const BlockedRecordWrites&) = delete;
  BlockedRecordWrites& operator=(const BlockedRecordWrites&) = delete;

  // Writes `length` bytes (at most a block) at `offset`, as
  // RecordFile::WriteAt does, once they are flushed. Throws Failure.
  void WriteAt(uint64_t offset, const unsigned char* data, size_t length);

  // Writes out the block held; the file then holds every write.
  void Flush();

 private:
  RecordFile& file_;
  std::unique_ptr<unsigned char[]> block_;
  uint64_t start_ = 0;  // the file offset of block_[0]
  size_t used_ = 0;     // the bytes of the block to write back; 0: none held
};

}  // namespace kav
