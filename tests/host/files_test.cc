// The host's file pieces under the rest: record files read and written at
// offsets, and buffered output files that keep what was written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/failure.h"
#include "host/file_ops.h"
#include "host/output_file.h"
#include "host/record_file.h"
#include "host/temporary_file.h"
#include "support/expect_failure.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

using namespace std::string_literals;

// ReadAt returns how many bytes came from the file, while the whole buffer asked for is set. A
// short read is therefore no failure, and the count alone tells file bytes from filling.
TEST(RecordFile, ReadsAtOffsetsAndFillsPastTheEndWithZeros) {
  test::TempDir dir;
  test::WriteFile(dir / "r.dat", "0123456789");
  const RecordFile file(dir / "r.dat", RecordFile::Mode::kRead);
  unsigned char out[6];
  EXPECT_EQ(file.ReadAt(2, out, 4), 4u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 4), "2345");
  // The buffer is dirtied first, so the zeros expected below can only come from ReadAt.
  std::fill(out, out + 6, 0xAA);
  // Ten bytes read from offset 7 leave three, '7' to '9'; the other three of the six asked for
  // become zeros.
  EXPECT_EQ(file.ReadAt(7, out, 6), 3u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 6), "789\0\0\0"s);
  EXPECT_EQ(file.ReadAt(100, out, 6), 0u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 6), std::string(6, '\0'));
  EXPECT_EQ(file.Size(), 10u);
}

// Opening for writing must keep the old contents, since a record is changed in place among its
// neighbours.
TEST(RecordFile, WritesAtOffsetsNeverShortening) {
  test::TempDir dir;
  test::WriteFile(dir / "r.dat", "0123456789");
  {
    RecordFile file(dir / "r.dat", RecordFile::Mode::kReadWrite);
    file.WriteAt(2, reinterpret_cast<const unsigned char*>("ab"), 2);
    // Offset 12 lies two bytes past the end of the ten-byte file. The gap at 10 and 11 reads as
    // zeros and the file grows to 13 bytes.
    file.WriteAt(12, reinterpret_cast<const unsigned char*>("z"), 1);
  }
  EXPECT_EQ(test::ReadFile(dir / "r.dat"), "01ab456789\0\0z"s);
}

// With write permission gone, a kRead open that also asked for write access would fail here,
// except for root.
TEST(RecordFile, ReadOnlyFileOpensForReading) {
  test::TempDir dir;
  test::WriteFile(dir / "MCONF.DAT", "abcd");
  ::chmod((dir / "MCONF.DAT").c_str(), 0444);
  const RecordFile file(dir / "MCONF.DAT", RecordFile::Mode::kRead);
  EXPECT_EQ(file.Size(), 4u);
}

TEST(RecordFile, DirectoryOrMissingDirectoryFails) {
  test::TempDir dir;
  // The system itself lets a directory be opened read-only, so the refusal must not be left to a
  // later read.
  try {
    RecordFile file(dir.path(), RecordFile::Mode::kRead);
    FAIL() << "opened a directory";
  } catch (const Failure& f) {
    EXPECT_EQ(f.detail(), "Is a directory");
  }
  EXPECT_FAILURE(RecordFile(dir / "none/x.dat", RecordFile::Mode::kReadWrite),
                 "cannot open " + (dir / "none/x.dat") + ": No such file or directory");
}

TEST(OutputFile, ReplacesTheFileAndKeepsEveryByte) {
  test::TempDir dir;
  test::WriteFile(dir / "msgall.ans", std::string(100000, 'o'));
  std::string expected;
  {
    OutputFile out(dir / "msgall.ans");
    // The sizes walk the buffer's edges: 1 and kBufferSize - 1 add up to exactly one buffer, 2
    // starts the next, three buffers' worth arrives in one call, and the last 7 bytes are a tail
    // that Close must not lose.
    for (size_t size : {size_t{1}, OutputFile::kBufferSize - 1, size_t{2}, 3 * OutputFile::kBufferSize, size_t{7}}) {
      // The letter comes from the size, for example 'b' for 1 and 'h' for 7, so pieces written out
      // of order would show.
      const std::string bytes(size, static_cast<char>('a' + size % 26));
      out.Write(bytes);
      expected += bytes;
    }
    out.Close();
  }
  EXPECT_EQ(test::ReadFile(dir / "msgall.ans"), expected);
}

// A run that fails elsewhere leaves the file with what it had written.
TEST(OutputFile, WithoutCloseTheDestructorStillWritesTheRest) {
  // The inner block ends before the file is read back, as the destructor's write has to come
  // first.
  test::TempDir dir;
  {
    OutputFile out(dir / "dirsall.ans");
    out.Write("half a screen");
  }
  EXPECT_EQ(test::ReadFile(dir / "dirsall.ans"), "half a screen");
}

// A late write throws instead of being dropped silently, and a missing parent directory is not
// made.
TEST(OutputFile, WritingAfterCloseAndCreatingInAMissingDirectoryFail) {
  test::TempDir dir;
  OutputFile out(dir / "x.ans");
  out.Close();
  EXPECT_FAILURE(out.Write("late"), "cannot write " + (dir / "x.ans") + ": file is closed");
  EXPECT_FAILURE(OutputFile(dir / "none/x.ans"), "cannot create " + (dir / "none/x.ans") + ": No such file or directory");
}

// The update run's copy of a cache keeps the old file's permission bits, so
// a board's group keeps its access; the rename then replaces it whole.
TEST(FileOps, CopyKeepsTheModeAndCommitSwapsWhole) {
  test::TempDir dir;
  test::WriteFile(dir / "cache", "old bytes");
  ASSERT_EQ(::chmod((dir / "cache").c_str(), 0640), 0);
  {
    TemporaryFile copy(dir / "cache", 0666);
    // The mode returned is the old file's 0640, not the 0666 that the temporary was created with.
    EXPECT_EQ(CopyFileInto(dir / "cache", copy.fd(), copy.target()), mode_t{0640});
    EXPECT_EQ(test::ReadFile(copy.path()), "old bytes");
    test::WriteFile(copy.path(), "new bytes");
    // Until Commit, a reader of the cache's name still gets the old contents, whatever has been
    // written to the copy.
    EXPECT_EQ(test::ReadFile(dir / "cache"), "old bytes");
    copy.Commit(/*sync=*/true);
  }
  EXPECT_EQ(test::ReadFile(dir / "cache"), "new bytes");
  TemporaryFile empty(dir / "empty", 0666);
  // A missing old file is no failure: there is no mode to return, the copy stays empty, and it can
  // still be committed.
  EXPECT_EQ(CopyFileInto(dir / "missing", empty.fd(), empty.target()), std::nullopt);
  empty.Commit(/*sync=*/false);
  EXPECT_EQ(test::ReadFile(dir / "empty"), "");
  // Only "cache" and "empty" may remain; a third entry would be a temporary left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

// Only a regular file reached without a link is an old file: a link at the
// name copies nothing and gives no mode; a regular file gives its read and
// write bits alone.
TEST(FileOps, CopyStartsOnlyFromARegularFileAndTakesItsReadAndWriteBits) {
  test::TempDir dir;
  test::WriteFile(dir / "private", "secret");
  ASSERT_EQ(::chmod((dir / "private").c_str(), 0600), 0);
  enum Plant { kFile, kLink, kNothing };
  // The mode expected is the old one masked with 0666: 07777 becomes 0666, while 0460 and 0444
  // pass unchanged.
  const struct {
    const char* what;
    Plant plant;
    unsigned old_mode;    // of the file planted
    std::string link_to;  // for a link
    std::string copied;
    std::optional<mode_t> mode;  // for the copy
  } cases[] = {
      {"set-ID, sticky and exec bits", kFile, 07777, "", "old", 0666},
      {"group bits", kFile, 0460, "", "old", 0460},
      {"read-only", kFile, 0444, "", "old", 0444},
      {"a link to a private file", kLink, 0, dir / "private", "", std::nullopt},
      {"a dangling link", kLink, 0, dir / "nowhere", "", std::nullopt},
      {"missing", kNothing, 0, "", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string old = dir / "cache";
    // Each round reuses the same name, so the last plant goes first. Removing a link removes the
    // link itself and leaves "private" alone.
    std::filesystem::remove(old);
    if (c.plant == kFile) {
      test::WriteFile(old, "old");
      // The mode is set after the writing, because 0444 would keep an ordinary user from filling
      // the file.
      ASSERT_EQ(::chmod(old.c_str(), c.old_mode), 0);
    } else if (c.plant == kLink) {
      std::filesystem::create_symlink(c.link_to, old);
    }
    TemporaryFile copy(old, 0666);
    // Had the link to "private" been followed, this would give 0600 and the next line would find
    // "secret" in the copy.
    EXPECT_EQ(CopyFileInto(old, copy.fd(), copy.target()), c.mode);
    EXPECT_EQ(test::ReadFile(copy.path()), c.copied);
  }
  EXPECT_EQ(test::ReadFile(dir / "private"), "secret");
  // symlink_status does not follow links, so even a dangling link made at "nowhere" would be
  // noticed.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "nowhere")));
}

// A link counts as dangling only when its target is missing. The loop fails to resolve with
// another error, ELOOP, and so is not dangling, though IsSymbolicLink, which looks at the link
// itself, still says yes to it.
TEST(FileOps, IsDanglingLinkOnlyForALinkToNothing) {
  test::TempDir dir;
  test::WriteFile(dir / "file", "");
  std::filesystem::create_symlink(dir / "file", dir / "good");
  std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");
  std::filesystem::create_symlink(dir / "loop", dir / "loop");
  EXPECT_TRUE(IsDanglingLink(dir / "dangling"));
  for (const char* name : {"file", "good", "loop", "missing"}) EXPECT_FALSE(IsDanglingLink(dir / name)) << name;
  EXPECT_TRUE(IsSymbolicLink(dir / "loop"));
  EXPECT_FALSE(IsSymbolicLink(dir / "file"));
}

}  // namespace
}  // namespace kav
