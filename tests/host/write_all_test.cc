// The one write loop: everything arrives through short writes, a full
// non-blocking descriptor is waited on until the deadline, and a failed
// write gives its errno.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "host/clock.h"
#include "host/descriptor.h"

namespace kav {
namespace {

struct Pipe {
  Pipe() { EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0); }
  ~Pipe() {
    for (int fd : fds)
      if (fd >= 0) ::close(fd);
  }
  void CloseReader() {
    ::close(fds[0]);
    fds[0] = -1;
  }
  int fds[2] = {-1, -1};
};

TEST(WriteAllTest, MoreThanThePipeHoldsArrivesWholeWhileItIsRead) {
  Pipe pipe;
  const std::string bytes(1 << 20, 'k');
  std::string read;
  std::thread reader([&] {
    char block[4096];
    for (ssize_t n; (n = ::read(pipe.fds[0], block, sizeof block)) > 0;) read.append(block, static_cast<size_t>(n));
  });
  EXPECT_EQ(WriteAll(pipe.fds[1], bytes), 0);
  ::close(pipe.fds[1]);
  pipe.fds[1] = -1;
  reader.join();
  EXPECT_EQ(read, bytes);
}

TEST(WriteAllTest, AFullNonBlockingDescriptorFailsAtOnceOrWhenTheDeadlinePasses) {
  Pipe pipe;
  ASSERT_EQ(::fcntl(pipe.fds[1], F_SETFL, O_NONBLOCK), 0);
  const std::string bytes(1 << 20, 'k');  // more than a pipe holds
  EXPECT_EQ(WriteAll(pipe.fds[1], bytes), EAGAIN);
  EXPECT_EQ(WriteAll(pipe.fds[1], bytes, MonotonicMs() + 50), ETIMEDOUT);
}

TEST(WriteAllTest, AFailedWriteGivesItsErrno) {
  Pipe pipe;
  pipe.CloseReader();
  struct sigaction ignore {}, old {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &old);
  EXPECT_EQ(WriteAll(pipe.fds[1], "x"), EPIPE);
  ::sigaction(SIGPIPE, &old, nullptr);
  EXPECT_EQ(WriteAll(-1, "x"), EBADF);
  EXPECT_EQ(WriteAll(-1, ""), 0);  // nothing to write is no write
}

}  // namespace
}  // namespace kav
