// Inputs are opened without blocking and must be regular files; files that
// are created or emptied never follow a link at their name.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "host/failure.h"
#include "host/file_ops.h"
#include "host/input_open.h"
#include "host/output_file.h"
#include "host/record_file.h"
#include "host/text_input.h"
#include "support/expect_failure.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// A FIFO that nobody writes would block an open for reading for ever: the
// alarm turns such a hang into a failed test instead of a stuck one.
class InputOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0644), 0);
    test::MakeDir(dir_ / "folder");
    ::alarm(20);
  }
  void TearDown() override { ::alarm(0); }
  TempDir dir_;
};

TEST_F(InputOpenTest, EveryReaderRefusesWhatIsNoRegularFile) {
  const struct {
    const char* what;
    std::function<void(const std::string&)> open;
  } readers[] = {
      {"text input", [](const std::string& p) { TextInput in(p, TextInput::Open::kExisting); }},
      {"text input that creates", [](const std::string& p) { TextInput in(p, TextInput::Open::kCreate); }},
      {"record file", [](const std::string& p) { RecordFile f(p, RecordFile::Mode::kRead); }},
      {"record file for writing", [](const std::string& p) { RecordFile f(p, RecordFile::Mode::kReadWrite); }},
  };
  for (const auto& reader : readers) {
    SCOPED_TRACE(reader.what);
    EXPECT_FAILURE(reader.open(dir_ / "fifo"), "cannot open " + dir_ / "fifo" + ": not a regular file");
    EXPECT_FAILURE(reader.open("/dev/null"), "cannot open /dev/null: not a regular file");
    EXPECT_FAILURE(reader.open(dir_ / "folder"), "cannot open " + dir_ / "folder" + ": Is a directory");
  }
}

TEST_F(InputOpenTest, ARegularFileAndALinkToOneAreRead) {
  WriteFile(dir_ / "list.lst", "bytes");
  fs::create_symlink(dir_ / "list.lst", dir_ / "link.lst");
  for (const char* name : {"list.lst", "link.lst"}) {
    TextInput in(dir_ / name, TextInput::Open::kExisting);
    EXPECT_EQ(in.Get(), 'b') << name;
  }
}

// A missing input that the rules create is never made through a dangling
// link at its name.
TEST_F(InputOpenTest, ADanglingLinkIsNotCreatedThrough) {
  fs::create_symlink(dir_ / "outside", dir_ / "new.lst");
  EXPECT_THROW(TextInput(dir_ / "new.lst", TextInput::Open::kCreate), Failure);
  EXPECT_THROW(RecordFile(dir_ / "new.lst", RecordFile::Mode::kRead), Failure);
  EnsureFileExists(dir_ / "new.lst");  // the name is taken: nothing to make
  EXPECT_FALSE(fs::exists(dir_ / "outside"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "new.lst"));
}

TEST_F(InputOpenTest, AWrittenFileRefusesALinkAndWhatIsNoRegularFile) {
  WriteFile(dir_ / "victim", "keep");
  fs::create_symlink(dir_ / "victim", dir_ / "dir.txt");
  fs::create_symlink(dir_ / "outside", dir_ / "krwait.txt");
  EXPECT_THROW(OutputFile(dir_ / "dir.txt"), Failure);
  EXPECT_THROW(OutputFile(dir_ / "krwait.txt"), Failure);
  EXPECT_FAILURE(OutputFile(dir_ / "fifo"), "cannot create " + dir_ / "fifo" + ": No such device or address");
  EXPECT_EQ(ReadFile(dir_ / "victim"), "keep");
  EXPECT_FALSE(fs::exists(dir_ / "outside"));
}

TEST_F(InputOpenTest, ACacheCopyRefusesAFifoForTheOldCache) {
  WriteFile(dir_ / "copy", "");
  const int fd = OpenInputFile(dir_ / "copy", O_RDWR, false);
  EXPECT_FAILURE(CopyFileInto(dir_ / "fifo", fd, "copy"), "cannot open " + dir_ / "fifo" + ": not a regular file");
  ::close(fd);
}

}  // namespace
}  // namespace kav
