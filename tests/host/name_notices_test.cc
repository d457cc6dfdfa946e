// What the writers tell a name listener: each name they create or remove,
// a temporary's rename as both, nothing for a create that failed; and where
// a directory's names come from with a listener and without one.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/failure.h"
#include "host/file_ops.h"
#include "host/input_open.h"
#include "host/leftover_temporaries.h"
#include "host/name_notices.h"
#include "host/output_file.h"
#include "host/replacement_file.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// What the recording listener heard: "+path", "-path", "?dir", "forget".
std::vector<std::string> g_heard;

void Created(const std::string& path) { g_heard.push_back("+" + path); }
void Removed(const std::string& path) { g_heard.push_back("-" + path); }
std::optional<std::vector<std::string>> Names(const std::string& dir) {
  g_heard.push_back("?" + dir);
  return std::vector<std::string>{"told.txt"};
}
void Forget() { g_heard.push_back("forget"); }

const NameListener kRecorder{Created, Removed, Names, Forget};

// The recorder stands in for whatever listens in this program while a test
// runs, and hands the place back afterwards.
class NameNoticesTest : public testing::Test {
 protected:
  NameNoticesTest() : previous_(ListenToNames(&kRecorder)) {
    ForgetLeftoverSweeps();
    g_heard.clear();
  }
  ~NameNoticesTest() override {
    ListenToNames(previous_);
    ForgetLeftoverSweeps();
  }

  std::string At(const std::string& name) const { return dir_.path() + "/" + name; }

  test::TempDir dir_;

 private:
  const NameListener* previous_;
};

TEST_F(NameNoticesTest, EachWriterTellsTheNamesItCreatesAndRemoves) {
  OutputFile(At("out.txt")).Close();
  EnsureFileExists(At("made.txt"));
  ::close(OpenInputFile(At("input.txt"), O_RDWR, true));
  ::close(OpenInputFile(At("input.txt"), O_RDWR, true));  // there already: no notice
  EXPECT_TRUE(RemoveQuietly(At("out.txt")));
  EXPECT_FALSE(RemoveQuietly(At("out.txt")));  // gone already: no notice
  EXPECT_THAT(g_heard, ElementsAre("+" + At("out.txt"), "+" + At("made.txt"), "+" + At("input.txt"),
                                   "-" + At("out.txt")));
}

// The temporary is heard of as made and as gone, the target as made; the
// sweep before it asks the listener for the directory's names.
TEST_F(NameNoticesTest, AReplacementIsHeardAsItsTemporaryAndItsTarget) {
  ReplacementFile file(At("target.dat"));
  file.out().Write("bytes");
  file.Commit();
  ASSERT_EQ(g_heard.size(), 4u);
  EXPECT_EQ(g_heard[0], "?" + dir_.path());
  ASSERT_EQ(g_heard[1].substr(0, 1), "+");
  const std::string temporary = g_heard[1].substr(1);
  EXPECT_TRUE(IsTemporaryName(temporary.substr(temporary.rfind('/') + 1))) << temporary;
  EXPECT_EQ(g_heard[2], "-" + temporary);
  EXPECT_EQ(g_heard[3], "+" + At("target.dat"));
}

TEST_F(NameNoticesTest, ACreateThatFailedIsNotHeard) {
  EXPECT_THROW(OutputFile(At("missing/out.txt")), Failure);
  EXPECT_THROW(EnsureFileExists(At("missing/made.txt")), Failure);
  EXPECT_THROW(OpenInputFile(At("missing/input.txt"), O_RDWR, true), Failure);
  EXPECT_TRUE(g_heard.empty());
}

TEST_F(NameNoticesTest, KnownNamesAreTheListenersElseTheDirectorysOwn) {
  test::WriteFile(At("on disk.txt"), "");
  EXPECT_EQ(KnownNames(dir_.path()), std::vector<std::string>{"told.txt"});
  ForgetKnownNames();
  EXPECT_THAT(g_heard, ElementsAre("?" + dir_.path(), "forget"));

  ListenToNames(nullptr);
  g_heard.clear();
  EXPECT_THAT(KnownNames(dir_.path()).value(), UnorderedElementsAre("on disk.txt"));
  EXPECT_EQ(KnownNames(At("missing")), std::nullopt);
  NoteNameCreated(At("quiet.txt"));  // nobody listens: nothing happens
  ForgetKnownNames();
  EXPECT_TRUE(g_heard.empty());
}

}  // namespace
}  // namespace kav
