// A file of fixed-length records read and written at byte offsets (pread,
// pwrite), never by reading from the start. Bytes that lie beyond the end of
// the file read as 0. Opening creates a missing file empty, except in the
// mode that only reads what exists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kav {

class RecordFile {
 public:
  enum class Mode {
    kRead,       // read-only; a missing file is created empty
    kReadWrite,  // read and write; a missing file is created empty
    kReadExisting,  // read-only; a missing file is a failure, nothing is created
  };

  // `path` is a host path. Throws Failure when the file cannot be opened.
  RecordFile(const std::string& path, Mode mode);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Reads `length` bytes at `offset` into `out`; what lies past the end of
  // the file is filled with zero bytes. Returns how many bytes came from the
  // file.
  size_t ReadAt(uint64_t offset, unsigned char* out, size_t length) const;

  // Reads up to `length` bytes at `offset` into `out`, stopping only at the
  // end of the file, and leaves the rest of `out` as it was. Returns how
  // many bytes came from the file.
  size_t ReadUpTo(uint64_t offset, unsigned char* out, size_t length) const;

  void WriteAt(uint64_t offset, const unsigned char* data, size_t length);

  uint64_t Size() const;
  void Sync();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace kav
