// Read-only questions to the host about files, for a check of the board:
// file facts, directory names, whether a file or device opens, and the
// working directory. Nothing here creates, writes or removes a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kav {

struct FileFacts {
  bool exists = false;
  bool is_directory = false;
  bool is_regular = false;
  uint64_t size = 0;
  int64_t mtime_ns = 0;  // nanoseconds since the epoch
  uint32_t owner = 0;    // the owner's user id
  int error = 0;         // the errno when the path could not be examined
};

// What stands at `path` (links followed; "" is the working directory). A
// path that cannot be examined does not exist and keeps its errno in
// `error`, so that it is not reported as missing.
FileFacts Examine(const std::string& path);

// The names of the regular files in directory `dir`, in byte order; empty
// when it cannot be read.
std::vector<std::string> RegularFilesIn(const std::string& dir);

// Opens `path` read-only without blocking (never created) and closes it
// again: the system's error text when it cannot be opened, else nullopt.
// Tells whether the running user may read a file.
std::optional<std::string> ReadOpenError(const std::string& path);

// Opens `path` for writing without becoming its controlling terminal and
// without blocking (as the wait notice's copy opens a COM device), and
// closes it at once; nothing is written and nothing is created. Returns the
// system's error text, or nullopt when it opened.
std::optional<std::string> DeviceOpenError(const std::string& path);

// Whether the running user (its effective ids) may create and remove files
// in directory `dir`: the system's error text when it may not, else nullopt.
std::optional<std::string> WriteAccessError(const std::string& dir);

// The effective user id of the run.
uint32_t RunningUserId();

// The login name of user `uid`, or its number as text when it has none.
std::string UserName(uint32_t uid);

// The working directory, for the report's first line.
std::string WorkingDirectory();

}  // namespace kav
