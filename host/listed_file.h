// What a directory listing shows of one entry, links followed: whether it
// is a directory, its size, and when it was last changed in the local
// calendar; and the space left for the listing's last line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kav {

struct CalendarTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

struct ListedFile {
  bool is_directory = false;
  uint64_t size = 0;  // 0 for a directory
  // Nothing when the local calendar cannot hold the time.
  std::optional<CalendarTime> modified;
};

// Nothing when `path` is missing (a dangling link too) or is neither a
// regular file nor a directory. A path that cannot be examined throws
// Failure ("cannot examine"): a listing that left it out would count too
// few files.
std::optional<ListedFile> ListedFileAt(const std::string& path);

// The bytes free to an unprivileged user on the file system that holds
// `dir`; 0 when it cannot be asked.
uint64_t FreeBytesIn(const std::string& dir);

}  // namespace kav
