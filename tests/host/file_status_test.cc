// The one file-status question: each kind of thing at a path, followed or
// not, and the errors that must never read as missing.
#include "host/file_status.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "support/temp_dir.h"

namespace kav {
namespace {

// Every test starts from a fresh directory holding one entry of each kind, because the test
// framework builds a new fixture for each test. What one test changes, such as the size and time
// of "file", is never seen by another.
class FileStatusTest : public testing::Test {
 protected:
  FileStatusTest() {
    test::WriteFile(dir_ / "file", "12345");
    test::MakeDir(dir_ / "dir");
    // The link texts are relative, so the system resolves them from the directory that holds the
    // link, not from the working directory. "loop" names itself and can never be resolved.
    EXPECT_EQ(::symlink("file", (dir_ / "link").c_str()), 0);
    EXPECT_EQ(::symlink("nowhere", (dir_ / "dangling").c_str()), 0);
    EXPECT_EQ(::symlink("loop", (dir_ / "loop").c_str()), 0);
    EXPECT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  }
  test::TempDir dir_;
};

// kNoFollow spares only the last name of a path: "loop" itself is seen as a link, but "loop/below"
// must pass through it and ends in ELOOP. "file/below" counts as missing although its errno is
// ENOTDIR, since nothing can exist below a regular file.
TEST_F(FileStatusTest, TellsEachKindAndKeepsTheErrnoOfWhatIsNotThere) {
  const struct {
    const char* name;
    Links links;
    FileKind kind;
    int error;
  } cases[] = {
      {"file", Links::kFollow, FileKind::kRegular, 0},
      {"dir", Links::kFollow, FileKind::kDirectory, 0},
      {"fifo", Links::kFollow, FileKind::kOther, 0},
      {"link", Links::kFollow, FileKind::kRegular, 0},
      {"link", Links::kNoFollow, FileKind::kLink, 0},
      {"dangling", Links::kFollow, FileKind::kMissing, ENOENT},
      {"dangling", Links::kNoFollow, FileKind::kLink, 0},
      {"absent", Links::kNoFollow, FileKind::kMissing, ENOENT},
      {"file/below", Links::kFollow, FileKind::kMissing, ENOTDIR},
      // What cannot be examined is an error with its errno, never missing.
      {"loop", Links::kFollow, FileKind::kError, ELOOP},
      {"loop", Links::kNoFollow, FileKind::kLink, 0},
      {"loop/below", Links::kNoFollow, FileKind::kError, ELOOP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.links == Links::kFollow ? " followed" : " not followed"));
    const FileStatus status = StatusOf(dir_ / c.name, c.links);
    EXPECT_EQ(status.kind, c.kind);
    EXPECT_EQ(status.error, c.error);
    // present() is false for missing and for error alike, so a caller that must tell them apart
    // has to look further, at the kind.
    EXPECT_EQ(status.present(), c.error == 0);
  }
}

TEST_F(FileStatusTest, ANameLongerThanTheSystemTakesIsAnError) {
  // 300 bytes is over the 255 that common Linux file systems allow for one name.
  const FileStatus status = StatusOf(dir_ / std::string(300, 'n'));
  EXPECT_TRUE(status.failed());
  EXPECT_EQ(status.error, ENAMETOOLONG);
}

TEST_F(FileStatusTest, GivesSizeTimeAndIdentityByPathAndByDescriptor) {
  ASSERT_EQ(::truncate((dir_ / "file").c_str(), 70000), 0);
  // The first entry is the access time and the second the modification time; they differ so that a
  // mix-up shows. The times are set after the truncate, which would itself move the modification
  // time.
  const struct timespec times[2] = {{1'000'000'000, 5}, {1'234'567'890, 123'456'789}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (dir_ / "file").c_str(), times, 0), 0);
  // No Links argument is given, and the checks below expect the regular file behind the link:
  // following is the default.
  const FileStatus by_path = StatusOf(dir_ / "link");
  const int fd = ::open((dir_ / "file").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  const FileStatus by_fd = StatusOfDescriptor(fd);
  ::close(fd);
  for (const FileStatus& status : {by_path, by_fd}) {
    EXPECT_TRUE(status.regular());
    EXPECT_EQ(status.size, 70000u);
    // 1,234,567,890 seconds times 10^9 plus 123,456,789 nanoseconds; a result cut to whole seconds
    // would fail.
    EXPECT_EQ(status.modified_ns(), 1'234'567'890'123'456'789LL);
    EXPECT_TRUE(S_ISREG(status.mode));
  }
  EXPECT_TRUE(by_path.SameFileAs(by_fd));
  EXPECT_FALSE(by_path.SameFileAs(StatusOf(dir_ / "dir")));
}

TEST(FileStatusOfDescriptorTest, AClosedDescriptorIsAnErrorNotMissing) {
  const FileStatus status = StatusOfDescriptor(-1);
  EXPECT_TRUE(status.failed());
  EXPECT_EQ(status.error, EBADF);
}

}  // namespace
}  // namespace kav
