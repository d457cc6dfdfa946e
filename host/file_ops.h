// Whole-file operations on host paths.
#pragma once

#include <string>

namespace kav {

bool FileExists(const std::string& path);

// Throws Failure naming `path` unless it is a directory (a link to one
// will do).
void RequireDirectory(const std::string& path);

// Creates an empty file when none exists (the file list or dir.txt that the
// rules expect to find); a symbolic link at the name, dangling or not,
// counts as there and is never followed. Throws Failure when it cannot be
// created.
void EnsureFileExists(const std::string& path);

// Copies `from` into the open, empty file `to_fd` (named `to_name` in
// failures), in large blocks, and gives it the permission bits of `from`; a
// missing `from` copies nothing. `from` must be a regular file. Throws
// Failure.
void CopyFileInto(const std::string& from, int to_fd, const std::string& to_name);

// Removes a file if it exists; errors are ignored (used to clean up).
void RemoveQuietly(const std::string& path);

}  // namespace kav
