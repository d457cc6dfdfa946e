// A record file held open for reads by record number (from 1): record n
// starts at (n - 1) * Slot and its first Length bytes are decoded; bytes
// beyond the end of the file read as 0. The file is opened in the mode
// given: the area caches with kRead (a missing cache is created empty), the
// board's two record files with kReadExisting, and one that holds no record
// not at all (Empty).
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
