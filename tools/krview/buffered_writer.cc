/*
 * Collects small writes until the next would take the buffer past 64 KiB, then hands the bytes to
 * the descriptor in order.
 */
#include "buffered_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "krview_error.h"

namespace krview {

BufferedWriter::BufferedWriter(int fd, std::string what) : fd_(fd), what_(std::move(what)) {
  buffer_.reserve(kBufferBytes);
}

BufferedWriter::~BufferedWriter() {
  try {
    flush();
  } catch (const KrviewError&) {
    // Already on a failure path; the first error is the one reported.
  }
}

void BufferedWriter::write(std::string_view bytes) {
  if (buffer_.size() + bytes.size() > kBufferBytes) flush();
  // A piece this large skips the buffer, which is empty by now, so order holds.
  if (bytes.size() >= kBufferBytes) {
    writeOut(bytes);
  } else {
    buffer_ += bytes;
  }
}

void BufferedWriter::flush() {
  std::string pending;
  // Emptied before writing: if writeOut throws, the destructor's flush finds nothing to send
  // twice.
  pending.swap(buffer_);
  buffer_.reserve(kBufferBytes);
  writeOut(pending);
}

void BufferedWriter::writeOut(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t done = ::write(fd_, bytes.data(), bytes.size());
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) throw KrviewError("cannot write to " + what_ + ": " + std::strerror(errno));
    // write may take only part; the loop sends the rest.
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

}  // namespace krview
