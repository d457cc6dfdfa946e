// A program started with standard descriptors closed: each closed one is
// opened on /dev/null before anything else, so the next file opened can
// take none of their numbers.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/standard_streams.h"

namespace kav {
namespace {

// In a child: closes `closed`, calls the function, and exits 0 only when
// every closed descriptor is now /dev/null with the expected access, the
// open ones are untouched, and a file opened next gets a number above 2.
int ChildStatus(const std::vector<int>& closed) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    struct stat null_st;
    if (::stat("/dev/null", &null_st) != 0) ::_exit(10);
    // The open ones are on a pipe, told apart from /dev/null.
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) ::_exit(11);
    for (int fd = 0; fd <= 2; ++fd) ::dup2(fd == 0 ? pipe_fds[0] : pipe_fds[1], fd);
    for (int fd : pipe_fds)
      if (fd > 2) ::close(fd);
    for (int fd : closed) ::close(fd);
    OpenClosedStandardDescriptors();
    for (int fd = 0; fd <= 2; ++fd) {
      struct stat st;
      if (::fstat(fd, &st) != 0) ::_exit(20 + fd);
      const bool was_closed = std::find(closed.begin(), closed.end(), fd) != closed.end();
      const bool on_null = S_ISCHR(st.st_mode) && st.st_rdev == null_st.st_rdev;
      if (on_null != was_closed) ::_exit(30 + fd);
      const int access = ::fcntl(fd, F_GETFL) & O_ACCMODE;
      if (was_closed && access != (fd == 0 ? O_RDONLY : O_WRONLY)) ::_exit(40 + fd);
    }
    const int next = ::open("/dev/null", O_RDONLY);
    ::_exit(next > 2 ? 0 : 50);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(StandardDescriptors, EachClosedOneIsOpenedOnDevNullAndNoOtherIsTouched) {
  const std::vector<std::vector<int>> closings = {{}, {0}, {1}, {2}, {0, 1}, {0, 2}, {1, 2}, {0, 1, 2}};
  for (const std::vector<int>& closed : closings) {
    std::string which;
    for (int fd : closed) which += std::to_string(fd) + " ";
    EXPECT_EQ(ChildStatus(closed), 0) << "closed: " << which;
  }
}

}  // namespace
}  // namespace kav
