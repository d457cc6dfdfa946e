/*
 * Sends a file's bytes to a serial device and reports the result as a DOS-style console line and,
 * for a device fault, as a text returned to the caller. CopyToDevice reads the file whole and
 * hands the bytes to CopyBytesToDevice, which maps the device name and makes one write. The file
 * is read first, so when file and device are both bad, only the file is reported.
 */
#include "dos/copy_command.h"

#include <cstring>
#include <limits>
#include <string>

#include "dos/path_lookup.h"
#include "host/device_write.h"
#include "host/failure.h"
#include "host/quoted_file_text.h"
#include "host/whole_file.h"

namespace kav {

namespace {

// The bytes of a regular file; nothing when it is missing, unreadable or no
// regular file (a FIFO or a device copies nothing).
std::optional<std::string> ReadWhole(const std::string& path) {
  try {
    return ReadWholeFile(path, std::numeric_limits<size_t>::max());
  } catch (const Failure&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> CopyToDevice(std::string_view dos_file, std::string_view device, const DriveMap& map,
                                        Console& console, long long deadline_ms) {
  const std::optional<std::string> bytes = ReadWhole(ResolvePath(dos_file, map));
  // Tests that the read succeeded, not that it gave bytes: an empty file still goes on to the
  // device.
  if (!bytes) {
    console.PrintLine("File not found - " + std::string(dos_file));
    console.PrintLine("        0 file(s) copied");
    return std::nullopt;
  }
  return CopyBytesToDevice(*bytes, device, map, console, deadline_ms);
}

std::optional<std::string> CopyBytesToDevice(std::string_view bytes, std::string_view device, const DriveMap& map,
                                             Console& console, long long deadline_ms) {
  auto target = map.Device(device);
  if (!target) {
    console.PrintLine("Cannot copy to " + std::string(device) + " device not available");
    return "cannot open " + std::string(device) + " (no host device is mapped for it)";
  }
  const DeviceWrite sent = WriteToDevice(*target, bytes, deadline_ms);
  if (sent.outcome == DeviceWrite::Outcome::kNotOpened) {
    // Copied into a string at once, because a later strerror call may overwrite the text.
    const std::string error = std::strerror(sent.error);
    console.PrintLine("Cannot copy to " + std::string(device) + " " + error);
    return "cannot open " + std::string(device) + " (" + QuotedFileText(*target) + "): " + error;
  }
  if (sent.outcome == DeviceWrite::Outcome::kNotWritten) {
    const std::string error = std::strerror(sent.error);
    console.PrintLine("Write fault error writing device " + std::string(device) + " " + error);
    return "cannot write to " + std::string(device) + " (" + QuotedFileText(*target) + "): " + error;
  }
  // Reached by every outcome not handled above, so a new Outcome value would count as a copy
  // unless it gets its own branch.
  console.PrintLine("        1 file(s) copied");
  return std::nullopt;
}

}  // namespace kav
