// Whole-file operations on host paths.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace kav {

// Throws Failure naming `path` unless it is a directory (a link to one
// will do).
void RequireDirectory(const std::string& path);

// Creates an empty file when none exists (the file list or dir.txt that the
// rules expect to find); a symbolic link at the name, dangling or not,
// counts as there and is never followed. Throws Failure when it cannot be
// created.
void EnsureFileExists(const std::string& path);

// Copies the old file `from` into the open, empty file `to_fd` (named
// `to_name` in failures), in large blocks. Only a regular file reached
// without following a link at its name is copied: a missing `from`, or a
// symbolic link there (dangling or not), copies nothing and gives no mode.
// Otherwise it gives the old file's read and write bits (mode & 0666: never
// a set-ID, sticky or execute bit) for the caller to set on the copy once
// it is written. The contents and the
// mode come from the one descriptor opened, so no file put at the name
// meanwhile is mixed in. Anything else at the name (a directory, a FIFO, a
// device) is a failure. Throws Failure.
std::optional<mode_t> CopyFileInto(const std::string& from, int to_fd, const std::string& to_name);

// Gives the open file `fd` exactly `mode`; throws Failure naming `name`.
void SetModeOf(int fd, mode_t mode, const std::string& name);

// True when `path` is a symbolic link (not followed); true too, in the
// second, when that link's target does not exist.
bool IsSymbolicLink(const std::string& path);
bool IsDanglingLink(const std::string& path);

// Makes the file at `path` (links followed) exactly `size` bytes long: cut,
// or grown with zero bytes that take no room on disk. Throws Failure
// ("cannot size", `path`).
void SetFileSize(const std::string& path, uint64_t size);

// True when anything is at `path`: a symbolic link there is not followed,
// so a dangling one counts. False too for a name that cannot be examined:
// the path lookup then looks for it among the directory's names, and the
// open that follows reports why it cannot be reached.
bool NameTaken(const std::string& path);

// Removes a file if it exists; true when it was removed, errors otherwise
// ignored (used to clean up, and by DEL, which tells a denial).
bool RemoveQuietly(const std::string& path);

}  // namespace kav
