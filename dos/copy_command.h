// COPY of a file to a serial device, carried out in-process. The device is
// opened without becoming the controlling terminal and without blocking, and
// the whole copy must end by `deadline_ms` (on host's monotonic clock). Success or failure shows one
// console line, as DOS shows it; the run goes on either way.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dos/drive_map.h"
#include "host/console.h"

namespace kav {

// How long the wait notice's copy may take.
inline constexpr int kCopyLimitMs = 5000;

// Returns nothing when the file was copied or could not be read; when the
// device could not be opened or written, what went wrong, naming the host
// device it tried ("cannot open COM1: (/dev/ttyS0): No such file or
// directory"), for a warning: the host path is quoted as QuotedFileText
// quotes it for standard error. The console line names only the DOS device.
std::optional<std::string> CopyToDevice(std::string_view dos_file, std::string_view device, const DriveMap& map,
                                        Console& console, long long deadline_ms);

// The same for a file whose bytes the run holds already (it has just
// written them): they are sent as they are, with the same console line and
// outcome as a copy of the file.
std::optional<std::string> CopyBytesToDevice(std::string_view bytes, std::string_view device, const DriveMap& map,
                                             Console& console, long long deadline_ms);

}  // namespace kav
