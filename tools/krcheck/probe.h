// What krcheck asks of the host, all of it read-only: file facts, directory
// names, bytes at an offset, and whether a device opens. Nothing here
// creates, writes or removes a file; these are the only system calls the
// checks make (path lookups go through ResolvePath, which only reads).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kav::krcheck {

struct FileFacts {
  bool exists = false;
  bool is_directory = false;
  bool is_regular = false;
  uint64_t size = 0;
  int64_t mtime_ns = 0;  // nanoseconds since the epoch
};

// stat(2) of `path` (links followed); a path that cannot be examined does
// not exist.
FileFacts Examine(const std::string& path);

// The names of the regular files in directory `dir`, in byte order; empty
// when it cannot be read.
std::vector<std::string> RegularFilesIn(const std::string& dir);

// Up to `length` bytes of an existing file from `offset`, read with a
// read-only open (never created). Fewer bytes come back at the end of the
// file; nullopt when it cannot be opened or read.
std::optional<std::string> ReadBytes(const std::string& path, uint64_t offset, size_t length);

// Opens `path` for writing without becoming its controlling terminal and
// without blocking (as the wait notice's copy opens a COM device), and
// closes it at once; nothing is written and nothing is created. Returns the
// system's error text, or nullopt when it opened.
std::optional<std::string> DeviceOpenError(const std::string& path);

// The working directory, for the report's first line.
std::string WorkingDirectory();

}  // namespace kav::krcheck
