#include "host/device_write.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "host/descriptor.h"

namespace kav {

namespace {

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

DeviceWrite WriteToDevice(const std::string& device_path, std::string_view bytes, long long deadline_ms) {
  int fd = OpenDescriptor(device_path, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_APPEND | O_CLOEXEC);
  if (fd < 0) return {DeviceWrite::Outcome::kNotOpened, errno};
  int error;
  {
    SigpipeIgnored guard;
    error = WriteAll(fd, bytes, deadline_ms);
  }
  ::close(fd);
  if (error != 0) return {DeviceWrite::Outcome::kNotWritten, error};
  return {};
}

}  // namespace kav
