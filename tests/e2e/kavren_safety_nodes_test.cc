// Several nodes, a scheduler and a sysop's hand running the programs at the
// same moment: two callers writing one ScreenDir while a board reads it, two
// update runs at once while the lists read the caches, and runs killed at
// any point. Every screen and cache a reader meets is whole and belongs to
// exactly one run.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/directory_lock.h"
#include "support/safety_board.h"
#include "support/in_directory.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace kav::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Re-reads files until stopped, and keeps every distinct content it read.
class Reader {
 public:
  explicit Reader(std::vector<std::string> paths) : paths_(std::move(paths)), seen_(paths_.size()) {
    thread_ = std::thread([this] {
      while (!stop_) {
        for (size_t i = 0; i < paths_.size(); ++i) seen_[i].insert(ReadFile(paths_[i]));
        ++reads_;
      }
    });
  }
  // Stops, and returns what each file was seen to hold.
  std::vector<std::set<std::string>> Stop() {
    stop_ = true;
    thread_.join();
    return seen_;
  }
  long reads() const { return reads_; }

 private:
  std::vector<std::string> paths_;
  std::vector<std::set<std::string>> seen_;
  std::atomic<bool> stop_{false};
  std::atomic<long> reads_{0};
  std::thread thread_;
};

class NodesTest : public ::testing::Test {
 protected:
  NodesTest() : board_(1500) {
    board_.AddNode("node1", 50);
    board_.AddNode("node2", 255);
  }
  std::string Screen(const std::string& name) const { return board_.screens() + "/" + name; }
  // A caller's two screens when that node runs alone.
  std::pair<std::string, std::string> ScreensAlone(const std::string& node) {
    const ProgramResult r = RunProgram(KAVREN_BIN, {}, board_.Node(node), "x");
    EXPECT_EQ(r.status, 0) << r.err;
    return {ReadFile(Screen("msgall.ans")), ReadFile(Screen("dirsall.ans"))};
  }

  SafetyBoard board_;
};

// "" stands for a moment when the deletion step had removed the screen and
// no caller had put a new one in place yet.
TEST_F(NodesTest, TwoCallersOnOneScreenDirNeverMixAndAReaderSeesOnlyWholeScreens) {
  const auto one = ScreensAlone("node1"), two = ScreensAlone("node2");
  ASSERT_NE(one.first, two.first);
  ASSERT_NE(one.second, two.second);
  const std::set<std::string> messages = {"", one.first, two.first}, areas = {"", one.second, two.second};
  Reader reader({Screen("msgall.ans"), Screen("dirsall.ans")});
  for (int round = 0; round < 20; ++round) {
    const pid_t a = StartProgram(KAVREN_BIN, {}, board_.Node("node1"));
    const pid_t b = StartProgram(KAVREN_BIN, {}, board_.Node("node2"));
    EXPECT_EQ(WaitForProgram(a), 0);
    EXPECT_EQ(WaitForProgram(b), 0);
    EXPECT_THAT(TemporariesIn(board_.screens()), IsEmpty());
  }
  const auto seen = reader.Stop();
  EXPECT_GT(reader.reads(), 20);
  for (const std::string& read : seen[0]) EXPECT_EQ(messages.count(read), 1u) << "a mixed or partial msgall.ans";
  for (const std::string& read : seen[1]) EXPECT_EQ(areas.count(read), 1u) << "a mixed or partial dirsall.ans";
}

// A run ended by a signal at any moment leaves each screen whole or absent;
// SIGTERM, SIGHUP and SIGINT also leave no temporary behind. SIGKILL cannot
// be handled: what it may leave is a temporary, never a part of a screen.
TEST_F(NodesTest, ARunKilledAtAnyPointLeavesNoPartOfAScreen) {
  const auto whole = ScreensAlone("node1");
  std::mt19937 random(20261221);
  const int signals[] = {SIGTERM, SIGHUP, SIGINT, SIGKILL};
  for (int round = 0; round < 40; ++round) {
    const int sig = signals[round % 4];
    SCOPED_TRACE("round " + std::to_string(round) + ", signal " + std::to_string(sig));
    const pid_t pid = StartProgram(KAVREN_BIN, {}, board_.Node("node1"));
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 120000)(random));
    ::kill(pid, sig);
    const int status = WaitForProgram(pid);
    EXPECT_TRUE(status == 0 || status == 128 + sig) << status;
    for (const auto& [name, bytes] : {std::pair{"msgall.ans", whole.first}, std::pair{"dirsall.ans", whole.second}}) {
      const std::string read = ReadFile(Screen(name));
      EXPECT_TRUE(read.empty() || read == bytes) << name << " holds " << read.size() << " bytes";
    }
    if (sig != SIGKILL) {
      EXPECT_THAT(TemporariesIn(board_.screens()), IsEmpty());
    }
    for (const std::string& name : TemporariesIn(board_.screens())) std::filesystem::remove(Screen(name));
  }
}

class UpdateLockTest : public NodesTest {
 protected:
  std::string Cache(const char* name) const { return ReadFile(board_.Node("node1") + "/" + name); }
  void PutCaches(const std::pair<std::string, std::string>& caches) const {
    WriteFile(board_.Node("node1") + "/messconf.krd", caches.first);
    WriteFile(board_.Node("node1") + "/filearea.krd", caches.second);
  }
  std::pair<std::string, std::string> Caches() const { return {Cache("messconf.krd"), Cache("filearea.krd")}; }
  std::pair<std::string, std::string> CachesAfterUpdate() const {
    EXPECT_EQ(RunProgram(KAVREN_BIN, {"UPDATE"}, board_.Node("node1")).status, 0);
    return Caches();
  }
};

// While a run holds the directory, an update run fails at once with its
// cause and changes nothing; the list runs take no lock and go on.
TEST_F(UpdateLockTest, AnUpdateRunFindingTheDirectoryHeldFailsAndTouchesNothing) {
  const auto before = CachesAfterUpdate();
  board_.WriteLists(7);
  std::optional<DirectoryLock> held;
  {
    InDirectory node(board_.Node("node1"));
    held.emplace("held by the test");
  }
  const ProgramResult update = RunProgram(KAVREN_BIN, {"UPDATE"}, board_.Node("node1"), "x");
  EXPECT_EQ(update.status, 1);
  EXPECT_THAT(update.err, ::testing::StartsWith("kavren: cannot lock the working directory: another process holds "
                                                "this directory's update lock"));
  EXPECT_EQ(Caches(), before);
  EXPECT_THAT(TemporariesIn(board_.Node("node1")), IsEmpty());
  EXPECT_EQ(RunProgram(KAVREN_BIN, {}, board_.Node("node1"), "x").status, 0);
  EXPECT_EQ(RunProgram(KRLV_BIN, {"10"}, board_.Node("node1"), "x").status, 0);
  held.reset();
  EXPECT_NE(CachesAfterUpdate(), before);
}

// An update run ended by a signal leaves the caches old or new, whole,
// and no copy of them behind.
TEST_F(UpdateLockTest, AnUpdateRunKilledAtAnyPointLeavesWholeCachesAndNoCopy) {
  const auto old_caches = CachesAfterUpdate();
  board_.WriteLists(9);
  const auto new_caches = CachesAfterUpdate();
  std::mt19937 random(1221);
  for (int round = 0; round < 20; ++round) {
    const int sig = round % 2 ? SIGTERM : SIGHUP;
    SCOPED_TRACE("round " + std::to_string(round));
    PutCaches(old_caches);
    const pid_t pid = StartProgram(KAVREN_BIN, {"UPDATE"}, board_.Node("node1"));
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 150000)(random));
    ::kill(pid, sig);
    const int status = WaitForProgram(pid);
    EXPECT_TRUE(status == 0 || status == 128 + sig) << status;
    const auto caches = Caches();
    EXPECT_TRUE(caches.first == old_caches.first || caches.first == new_caches.first);
    EXPECT_TRUE(caches.second == old_caches.second || caches.second == new_caches.second);
    EXPECT_THAT(TemporariesIn(board_.Node("node1")), IsEmpty());
  }
}

// Two update runs started together: one finishes; the other either fails
// at once with its cause or, if the first was already done, finishes too.
// A reader of the caches meets the old caches or the new ones only.
TEST_F(UpdateLockTest, TwoUpdateRunsAtOnceNeverDamageTheCaches) {
  const auto old_caches = CachesAfterUpdate();
  board_.WriteLists(9);
  const auto new_caches = CachesAfterUpdate();
  ASSERT_NE(old_caches.second, new_caches.second);
  int refused = 0;
  for (int round = 0; round < 10; ++round) {
    PutCaches(old_caches);
    Reader reader({board_.Node("node1") + "/messconf.krd", board_.Node("node1") + "/filearea.krd"});
    const pid_t a = StartProgram(KAVREN_BIN, {"UPDATE"}, board_.Node("node1"));
    const pid_t b = StartProgram(KAVREN_BIN, {"UPDATE"}, board_.Node("node1"));
    const int status_a = WaitForProgram(a), status_b = WaitForProgram(b);
    const auto seen = reader.Stop();
    EXPECT_TRUE(status_a == 0 || status_b == 0) << status_a << " " << status_b;
    EXPECT_TRUE((status_a == 0 || status_a == 1) && (status_b == 0 || status_b == 1)) << status_a << " " << status_b;
    refused += (status_a == 1) + (status_b == 1);
    EXPECT_EQ(Caches(), new_caches);
    EXPECT_THAT(seen[0], ::testing::IsSubsetOf({old_caches.first, new_caches.first}));
    EXPECT_THAT(seen[1], ::testing::IsSubsetOf({old_caches.second, new_caches.second}));
    EXPECT_THAT(TemporariesIn(board_.Node("node1")), IsEmpty());
  }
  // The refused run's cause, shown once on its own.
  if (refused > 0) {
    std::optional<DirectoryLock> held;
    {
      InDirectory node(board_.Node("node1"));
      held.emplace("held by the test");
    }
    EXPECT_THAT(RunProgram(KAVREN_BIN, {"UPDATE"}, board_.Node("node1"), "x").err,
                HasSubstr("another process holds this directory's update lock"));
  }
}

}  // namespace
}  // namespace kav::test
