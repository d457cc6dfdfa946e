// A record file held open for reads by record number (from 1): record n
// starts at (n - 1) * Slot and its first Length bytes are decoded; bytes
// beyond the end of the file read as 0. A missing file is created empty.
// The board's two record files and the two area caches are read this way;
// a board file that holds no record is read as Empty, with nothing opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "host/record_file.h"

namespace kav {

template <typename Record, size_t Length, Record (*Decode)(const unsigned char*), size_t Slot = Length>
class RecordReader {
 public:
  static_assert(Length <= Slot);

  explicit RecordReader(const std::string& host_path, RecordFile::Mode mode = RecordFile::Mode::kRead) {
    file_.emplace(host_path, mode);
  }

  // Every record reads as zeros; no file is opened.
  struct Empty {};
  explicit RecordReader(Empty) {}

  Record Read(uint64_t n) const {
    unsigned char record[Length];
    if (file_)
      file_->ReadAt((n - 1) * Slot, record, Length);
    else
      std::memset(record, 0, Length);
    return Decode(record);
  }

 private:
  std::optional<RecordFile> file_;
};

}  // namespace kav
