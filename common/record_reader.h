// A record file held open for reads by record number (from 1): record n
// starts at (n - 1) * Slot and its first Length bytes are decoded; bytes
// beyond the end of the file read as 0. A missing file is created empty.
// The board's two record files and the two area caches are read this way,
// through a read window, so that reading them in order costs one system
// call per window, not one per record. A reader serves one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/record_file.h"
#include "host/record_window.h"

namespace kav {

template <typename Record, size_t Length, Record (*Decode)(const unsigned char*), size_t Slot = Length>
class RecordReader {
 public:
  static_assert(Length <= Slot);
  static_assert(Length <= RecordWindow::kWindowSize);

  explicit RecordReader(const std::string& host_path) : file_(host_path, RecordFile::Mode::kRead), window_(file_) {}

  Record Read(uint64_t n) const { return Decode(Bytes(n)); }

  // Record n's Length bytes, valid until the next read: for a list that
  // decodes each record into one it reuses.
  const unsigned char* Bytes(uint64_t n) const { return window_.View((n - 1) * Slot, Length); }

 private:
  RecordFile file_;
  mutable RecordWindow window_;
};

}  // namespace kav
