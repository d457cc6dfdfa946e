// COPY of a file to a serial device, carried out in-process. The device is
// opened without becoming the controlling terminal and without blocking, and
// the whole copy may take at most `limit_ms`. Success or failure shows one
// console line; the run goes on either way.
#pragma once

#include <string_view>

#include "host/console.h"
#include "host/drive_map.h"

namespace kav {

inline constexpr int kCopyLimitMs = 5000;

void CopyToDevice(std::string_view dos_file, std::string_view device, const DriveMap& map,
                  Console& console, int limit_ms = kCopyLimitMs);

}  // namespace kav
