/*
 * Reads a regular file into a string, within a size limit. Type and size are taken from the open
 * descriptor, so they describe the file being read even if the path is renamed meanwhile. The size
 * gives an early refusal and a reservation; the loop still reads to the end and checks the limit
 * itself, as the file may grow.
 */
#include "host/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "host/descriptor.h"
#include "host/failure.h"
#include "host/file_status.h"

namespace kav {

namespace {

constexpr size_t kBlockBytes = 1u << 20;

// Closes the descriptor on return and on a throw.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

Failure TooLarge(const std::string& path, size_t at_least, size_t max_bytes) {
  return Failure("cannot read", path,
                 "too large (" + std::to_string(at_least) + " bytes or more; at most " + std::to_string(max_bytes) + ")");
}

}  // namespace

std::string ReadWholeFile(const std::string& path, size_t max_bytes) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
  Descriptor file(OpenDescriptor(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) throw SystemFailure("cannot open", path, errno);
  const FileStatus status = StatusOfDescriptor(file.get());
  if (status.failed()) throw SystemFailure("cannot read", path, status.error);
  if (status.directory()) throw Failure("cannot read", path, "is a directory");
  if (!status.regular()) throw Failure("cannot read", path, "is not a regular file");
  if (status.size > max_bytes) throw TooLarge(path, static_cast<size_t>(status.size), max_bytes);

  std::string bytes;
  bytes.reserve(static_cast<size_t>(status.size));
  for (;;) {
    size_t used = bytes.size();
    // With a limit of 100, 100 bytes pass and 101 throw.
    if (used > max_bytes) throw TooLarge(path, used, max_bytes);
    bytes.resize(used + kBlockBytes);
    ssize_t got = ReadDescriptor(file.get(), bytes.data() + used, kBlockBytes);
    if (got < 0) throw SystemFailure("cannot read", path, errno);
    // Cuts off the unfilled part of the block; at the end of the file this restores the length in
    // used.
    bytes.resize(used + static_cast<size_t>(got));
    if (got == 0) return bytes;
  }
}

}  // namespace kav
