/*
 * Opens the path once and checks the open descriptor, not the name, so the file checked is the
 * file read; then reads blocks until the end. Failures throw with the path in front, and the
 * descriptor is closed on every way out.
 */
#include "screen_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "krview_error.h"

namespace krview {

namespace {

constexpr std::size_t kBlockBytes = 1u << 20;

class FileDescriptor {
 public:
  // Takes over fd; a negative one, from a failed open, is held but never closed.
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void fail(const std::string& path, const std::string& why) {
  throw KrviewError(path + ": " + why);
}

std::string tooLarge(std::size_t atLeast) {
  return "too large for a list screen (" + std::to_string(atLeast) + " bytes or more; at most " +
         std::to_string(kMaxScreenBytes) + ")";
}

}  // namespace

std::string readScreenFile(const std::string& path) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) fail(path, std::strerror(errno));
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) fail(path, std::strerror(errno));
  // A directory can be opened for reading, so it gets this far and is told apart for a clearer
  // message.
  if (S_ISDIR(status.st_mode)) fail(path, "is a directory, not a list screen");
  if (!S_ISREG(status.st_mode)) fail(path, "is not a regular file");
  if (static_cast<unsigned long long>(status.st_size) > kMaxScreenBytes) {
    fail(path, tooLarge(static_cast<std::size_t>(status.st_size)));
  }

  // The file may grow while it is read, so the limit holds for the reading too.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  for (;;) {
    std::size_t used = bytes.size();
    // Tested before each read, the one that finds the end included: a file of exactly
    // kMaxScreenBytes passes, and one that grows past it is refused at most one block later.
    if (used > kMaxScreenBytes) fail(path, tooLarge(used));
    // Makes room for a full block, cut back below to what arrived: 1500000 bytes may come as
    // 1048576, then 451424, then 0.
    bytes.resize(used + kBlockBytes);
    ssize_t got = ::read(file.get(), bytes.data() + used, kBlockBytes);
    if (got < 0 && errno == EINTR) {
      bytes.resize(used);
      continue;
    }
    if (got < 0) fail(path, std::strerror(errno));
    bytes.resize(used + static_cast<std::size_t>(got));
    // Only a read of 0 is the end; a short read goes round again.
    if (got == 0) return bytes;
  }
}

}  // namespace krview
