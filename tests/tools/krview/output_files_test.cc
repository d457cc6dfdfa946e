// Tests of the files krview writes through host/: the one buffered writer
// on a descriptor it does not own, and the file that replaces its target
// whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/failure.h"
#include "host/output_file.h"
#include "host/standard_streams.h"
#include "host/replacement_file.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

TEST(OutputFileOnADescriptor, WritesEverythingAndLeavesTheDescriptorOpen) {
  TempDir dir;
  int fd = ::open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  // Three full buffers and 17 bytes more, so the text cannot wait whole in one buffer. With "head
  // " before it and " tail" after it, the comparison at the end catches a byte lost or put out of
  // order around a flush.
  std::string big(3 * OutputFile::kBufferSize + 17, 'x');
  {
    OutputFile out(fd, "standard output", OutputFile::WriteErrors::kReport);
    out.Write("head ");
    out.Write(big);
    out.Write(" tail");
    out.Close();
  }
  // The offset goes with the descriptor, so this byte lands right after what Close flushed, and
  // the expected text ends in "tail!".
  EXPECT_EQ(::write(fd, "!", 1), 1) << "the descriptor is still open";
  ::close(fd);
  EXPECT_EQ(ReadFile(dir / "out"), "head " + big + " tail!");
}

TEST(OutputFileOnADescriptor, ReportsOrIgnoresAFailedWrite) {
  // /dev/full opens like a normal file and fails each write with ENOSPC.
  int fd = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  {
    OutputFile out(fd, "standard output", OutputFile::WriteErrors::kReport);
    // These bytes have to stay in the buffer: an exception thrown here, outside the try, would end
    // the test before the message is compared.
    out.Write("bytes");
    try {
      out.Flush();
      ADD_FAILURE() << "a full disk is reported";
    } catch (const Failure& failure) {
      EXPECT_EQ(std::string(failure.what()), "cannot write to standard output: No space left on device");
    }
  }
  {
    OutputFile out(fd, "standard output", OutputFile::WriteErrors::kLost);
    out.Write("bytes");
    EXPECT_THROW(out.Flush(), OutputLost);
  }
  {
    // Ignored is not forgotten: nothing throws, yet lost_error goes from 0 to ENOSPC.
    OutputFile console(fd, "standard output", OutputFile::WriteErrors::kIgnore);
    EXPECT_EQ(console.lost_error(), 0);
    console.Write("bytes");
    EXPECT_NO_THROW(console.Flush());
    console.Write("more");
    EXPECT_NO_THROW(console.Close());
    EXPECT_EQ(console.lost_error(), ENOSPC) << "the first failed write is kept, for one warning";
  }
  ::close(fd);
}

TEST(ReplacementFile, ReplacesTheTargetWholeOnlyOnCommit) {
  TempDir dir;
  WriteFile(dir / "lists.html", "old");
  {
    ReplacementFile file(dir / "lists.html");
    file.out().Write("new");
    // Flushed first, so the old text below proves that the bytes went elsewhere, not that they
    // still wait in the buffer.
    file.out().Flush();
    EXPECT_EQ(ReadFile(dir / "lists.html"), "old") << "nothing shows before the commit";
    // The target and the temporary beside it.
    EXPECT_EQ(test::EntryNames(dir.path()).size(), 2u);
    file.Commit();
  }
  EXPECT_EQ(ReadFile(dir / "lists.html"), "new");
  EXPECT_EQ(test::EntryNames(dir.path()), std::vector<std::string>{"lists.html"});
  {
    ReplacementFile abandoned(dir / "lists.html");
    abandoned.out().Write("half");
  }
  EXPECT_EQ(ReadFile(dir / "lists.html"), "new");
  EXPECT_EQ(test::EntryNames(dir.path()), std::vector<std::string>{"lists.html"}) << "an uncommitted file is removed";
}

// A page's bytes go to one real temporary beside it, a regular file made
// anew, and a link at the page's own name is replaced, never followed.
TEST(ReplacementFile, WritesThroughItsOwnTemporaryAndNeverFollowsALink) {
  TempDir dir;
  WriteFile(dir / "victim", "keep");
  // Following the first link would overwrite victim; following the second, which dangles, would
  // create nowhere.
  for (const std::string& to : {dir / "victim", dir / "nowhere"}) {
    // create_symlink fails on a name in use, and from the second round on the committed page of
    // the round before stands here.
    fs::remove(dir / "page-1.png");
    fs::create_symlink(to, dir / "page-1.png");
    ReplacementFile file(dir / "page-1.png");
    file.out().Write("picture");
    const std::vector<std::string> temporaries = test::TemporariesIn(dir.path());
    ASSERT_EQ(temporaries.size(), 1u);
    // symlink_status looks at the name itself, so a link to a regular file does not pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / temporaries[0])));
    file.Commit();
    EXPECT_EQ(test::TemporariesIn(dir.path()), std::vector<std::string>{});
    EXPECT_FALSE(fs::is_symlink(dir / "page-1.png"));
    EXPECT_EQ(ReadFile(dir / "page-1.png"), "picture");
  }
  EXPECT_EQ(ReadFile(dir / "victim"), "keep");
  EXPECT_FALSE(fs::exists(dir / "nowhere"));
}

TEST(ReplacementFile, NamesTheTargetWhenItsDirectoryIsMissing) {
  TempDir dir;
  try {
    ReplacementFile file(dir / "missing/lists.html");
    ADD_FAILURE() << "no file can be made";
  } catch (const Failure& failure) {
    // The message names the path asked for, not the temporary's.
    EXPECT_EQ(std::string(failure.what()), "cannot create " + dir / "missing/lists.html" + ": No such file or directory");
  }
}

}  // namespace
}  // namespace kav
