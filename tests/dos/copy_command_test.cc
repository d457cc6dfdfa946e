// COPY of a file to a COM device, carried out in-process: to a device mapped
// to a regular file, to a device that cannot be opened, and to FIFOs that do
// not take the bytes, where the copy must give up once its time is up and
// the run must go on.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "dos/copy_command.h"
#include "support/captured_console.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

// Deadlines on host's monotonic clock: one no copy reaches, one already past.
constexpr long long kFar = 1LL << 62;
constexpr long long kPast = 0;

class CopyTest : public testing::Test {
 protected:
  CopyTest() { test::WriteFile(dir_ / "krwait.txt", kNotice); }

  // The copy's deadline is an input: a far one for copies that must finish,
  // one already past for a copy that must give up without waiting.
  void Copy(const std::string& device, long long deadline_ms = kFar) {
    CopyToDevice(dir_.path() + "\\KRWAIT.TXT", device, map_, console_.console, deadline_ms);
  }


  static constexpr const char* kNotice = " \r\nEngaging KAV-REN 3.0\r\n \r\n";
  test::TempDir dir_;
  DriveMap map_;
  test::CapturedConsole console_;
};

TEST_F(CopyTest, ToADeviceMappedToARegularFile) {
  test::WriteFile(dir_ / "modem", "");
  map_.AddLine("COM2:=" + dir_ / "modem");
  Copy("COM2:");
  EXPECT_EQ(test::ReadFile(dir_ / "modem"), kNotice);
  EXPECT_EQ(console_.out(), "        1 file(s) copied\n");
}

TEST_F(CopyTest, ToComZeroShowsALineAndGoesOn) {
  Copy("COM0:");
  const std::string out = console_.out();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_NE(out.find("COM0:"), std::string::npos) << out;
  EXPECT_EQ(out.find("copied"), std::string::npos) << out;
}

TEST_F(CopyTest, ToADeviceThatCannotBeOpened) {
  map_.AddLine("COM3:=" + dir_ / "nowhere/modem");
  Copy("COM3:");
  EXPECT_NE(console_.out().find("COM3:"), std::string::npos) << console_.out();
  EXPECT_EQ(console_.out().find("copied"), std::string::npos) << console_.out();
  EXPECT_FALSE(test::Exists(dir_ / "nowhere"));
}

TEST_F(CopyTest, MissingFileCopiesNothing) {
  test::WriteFile(dir_ / "modem", "");
  map_.AddLine("COM2:=" + dir_ / "modem");
  CopyToDevice(dir_ / "gone.txt", "COM2:", map_, console_.console, kFar);
  EXPECT_EQ(console_.out(), "File not found - " + dir_ / "gone.txt" + "\n        0 file(s) copied\n");
  EXPECT_EQ(test::ReadFile(dir_ / "modem"), "");
}

// A FIFO nobody reads: the device cannot be opened without blocking, so the
// copy fails at once instead of hanging the caller's logon. ENXIO is the
// answer only a non-blocking open gets; a blocking one would wait.
TEST_F(CopyTest, ToAFifoWithoutReaderComesBack) {
  ASSERT_EQ(::mkfifo((dir_ / "line").c_str(), 0600), 0);
  map_.AddLine("COM2:=" + dir_ / "line");
  Copy("COM2:");
  EXPECT_EQ(console_.out(), "Cannot copy to COM2: No such device or address\n");
  EXPECT_EQ(console_.out().find("copied"), std::string::npos) << console_.out();
}

// A reader that holds the line open and never reads: the copy fills the
// pipe and, its deadline being past, gives up instead of waiting.
TEST_F(CopyTest, ToAFifoThatStopsTakingBytesEndsAtTheLimit) {
  test::WriteFile(dir_ / "krwait.txt", std::string(1 << 20, 'x'));
  ASSERT_EQ(::mkfifo((dir_ / "line").c_str(), 0600), 0);
  const int reader = ::open((dir_ / "line").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  map_.AddLine("COM2:=" + dir_ / "line");
  Copy("COM2:", kPast);
  EXPECT_EQ(console_.out(), "Write fault error writing device COM2: Connection timed out\n");
  ::close(reader);
  EXPECT_EQ(console_.out().find("copied"), std::string::npos) << console_.out();
}

// The reader goes away in the middle of the copy. Writing then raises
// SIGPIPE, which by default would end the whole program; the copy must
// report the failure on its line and return.
[[noreturn]] void CopyWhileTheReaderLeaves(const std::string& dir) {
  ::signal(SIGPIPE, SIG_DFL);
  const int reader = ::open((dir + "/line").c_str(), O_RDONLY | O_NONBLOCK);
  DriveMap map;
  map.AddLine("COM2:=" + dir + "/line");
  test::CapturedConsole console;
  std::thread copy([&] { CopyToDevice(dir + "/krwait.txt", "COM2:", map, console.console, kFar); });
  struct pollfd p{reader, POLLIN, 0};
  ::poll(&p, 1, 10000);  // the first block has arrived
  ::close(reader);
  copy.join();
  std::_Exit(console.out().find("copied") == std::string::npos ? 0 : 2);
}

TEST(CopyDeathTest, ReaderClosingMidCopyEndsOnlyTheCopy) {
  test::TempDir dir;
  test::WriteFile(dir / "krwait.txt", std::string(1 << 20, 'x'));
  ASSERT_EQ(::mkfifo((dir / "line").c_str(), 0600), 0);
  EXPECT_EXIT(CopyWhileTheReaderLeaves(dir.path()), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kav
