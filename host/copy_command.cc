#include "host/copy_command.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "host/descriptor.h"
#include "host/file_status.h"
#include "host/path_lookup.h"
#include "host/quoted_file_text.h"

namespace kav {

namespace {

bool ReadWhole(const std::string& path, std::string& bytes) {
  int fd = OpenDescriptor(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  // A FIFO or a device copies nothing, and neither does a file that cannot
  // be examined: COPY says of all of them that the file is not found.
  if (!StatusOfDescriptor(fd).regular()) {
    ::close(fd);
    return false;
  }
  char block[4096];
  ssize_t n;
  while ((n = ReadDescriptor(fd, block, sizeof block)) > 0) bytes.append(block, static_cast<size_t>(n));
  ::close(fd);
  return n == 0;
}

// While it lives, SIGPIPE is ignored: a line whose reader has gone makes a
// write fail with EPIPE, which the copy reports, instead of ending the run.
class SigpipeIgnored {
 public:
  SigpipeIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &old_);
  }
  ~SigpipeIgnored() { ::sigaction(SIGPIPE, &old_, nullptr); }
  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

 private:
  struct sigaction old_ {};
};

}  // namespace

std::optional<std::string> CopyToDevice(std::string_view dos_file, std::string_view device, const DriveMap& map,
                                        Console& console, long long deadline_ms) {
  std::string bytes;
  if (!ReadWhole(ResolvePath(dos_file, map), bytes)) {
    console.PrintLine("File not found - " + std::string(dos_file));
    console.PrintLine("        0 file(s) copied");
    return std::nullopt;
  }
  return CopyBytesToDevice(bytes, device, map, console, deadline_ms);
}

std::optional<std::string> CopyBytesToDevice(std::string_view bytes, std::string_view device, const DriveMap& map,
                                             Console& console, long long deadline_ms) {
  auto target = map.Device(device);
  if (!target) {
    console.PrintLine("Cannot copy to " + std::string(device) + " device not available");
    return "cannot open " + std::string(device) + " (no host device is mapped for it)";
  }
  int fd = OpenDescriptor(*target, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_APPEND | O_CLOEXEC);
  if (fd < 0) {
    const std::string error = std::strerror(errno);
    console.PrintLine("Cannot copy to " + std::string(device) + " " + error);
    return "cannot open " + std::string(device) + " (" + QuotedFileText(*target) + "): " + error;
  }
  int error;
  {
    SigpipeIgnored guard;
    error = WriteAll(fd, bytes, deadline_ms);
  }
  ::close(fd);
  if (error != 0) {
    console.PrintLine("Write fault error writing device " + std::string(device) + " " + std::strerror(error));
    return "cannot write to " + std::string(device) + " (" + QuotedFileText(*target) + "): " + std::strerror(error);
  }
  console.PrintLine("        1 file(s) copied");
  return std::nullopt;
}

}  // namespace kav
