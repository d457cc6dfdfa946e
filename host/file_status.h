// The one question asked of the host about what stands at a path or behind
// an open descriptor: nothing (missing), a regular file, a directory, a
// symbolic link (only when links are not followed), something else (a FIFO,
// a device, a socket), or an error with its errno. Missing is only "no such
// file" and "a component on the way is no directory"; anything else that
// keeps the path from being examined (a loop of links, a name too long, no
// search permission, an I/O error) is an error, never taken for missing.
#pragma once

#include <sys/types.h>
#include <time.h>

#include <cstdint>
#include <string>

namespace kav {

enum class FileKind { kMissing, kRegular, kDirectory, kLink, kOther, kError };

// Whether the last component of a path is followed when it is a link.
enum class Links { kFollow, kNoFollow };

struct FileStatus {
  FileKind kind = FileKind::kMissing;
  int error = 0;  // the errno when missing or an error, else 0
  mode_t mode = 0;
  uint64_t size = 0;
  struct timespec modified {};
  uid_t owner = 0;
  dev_t device = 0;
  ino_t inode = 0;
  dev_t special_device = 0;  // the device a device file stands for

  bool missing() const { return kind == FileKind::kMissing; }
  bool regular() const { return kind == FileKind::kRegular; }
  bool directory() const { return kind == FileKind::kDirectory; }
  bool link() const { return kind == FileKind::kLink; }
  bool failed() const { return kind == FileKind::kError; }
  // Something stands at the path, of whatever kind.
  bool present() const { return !missing() && !failed(); }
  // The same file as `other`: one device, one inode.
  bool SameFileAs(const FileStatus& other) const { return device == other.device && inode == other.inode; }
  int64_t modified_ns() const { return static_cast<int64_t>(modified.tv_sec) * 1'000'000'000 + modified.tv_nsec; }
};

// The status of host path `path`, taken as it is written (an empty path
// names nothing: callers that mean the working directory pass ".").
FileStatus StatusOf(const std::string& path, Links links = Links::kFollow);

// The status of open descriptor `fd`: never missing, since it is open.
FileStatus StatusOfDescriptor(int fd);

}  // namespace kav
