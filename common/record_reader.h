// A record file held open for reads by record number (from 1): record n
// starts at (n - 1) * Slot and its first Length bytes are decoded; bytes
// beyond the end of the file read as 0. The file is opened in the mode
// given: the area caches with kRead (a missing cache is created empty; a
// dangling link at a cache's name reads as a missing cache, with nothing
// created through it), the board's two record files with kReadExisting, and
// one that holds no record not at all (Empty). Records are read through a read window, so that
// reading them in order costs one system call per window, not one per
// record. A reader serves one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "host/failure.h"
#include "host/file_ops.h"
#include "host/record_file.h"
#include "host/record_window.h"

namespace kav {

template <typename Record, size_t Length, Record (*Decode)(const unsigned char*), size_t Slot = Length>
class RecordReader {
 public:
  static_assert(Length <= Slot);
  static_assert(Length <= RecordWindow::kWindowSize);

  explicit RecordReader(const std::string& host_path, RecordFile::Mode mode = RecordFile::Mode::kRead) {
    try {
      file_.emplace(host_path, mode);
    } catch (const Failure&) {
      if (mode != RecordFile::Mode::kRead || !IsDanglingLink(host_path)) throw;
      return;  // every record reads as zeros, as from a cache just created
    }
    window_.emplace(*file_);
  }

  // Every record reads as zeros; no file is opened.
  struct Empty {};
  explicit RecordReader(Empty) {}

  Record Read(uint64_t n) const { return Decode(Bytes(n)); }

  // Record n's Length bytes, valid until the next read: for a list that
  // decodes each record into one it reuses.
  const unsigned char* Bytes(uint64_t n) const {
    static constexpr unsigned char kZeros[Length] = {};
    return window_ ? window_->View((n - 1) * Slot, Length) : kZeros;
  }

  // Gives the read window's block back once a list has read its records;
  // a later read takes one again.
  void ReleaseWindow() const {
    if (window_) window_->Release();
  }

 private:
  std::optional<RecordFile> file_;
  mutable std::optional<RecordWindow> window_;  // on file_
};

}  // namespace kav
