// Making a directory with its missing parents: on each set-up below, the
// host's CreateDirectories ends as the C++ library's create_directories does
// on a twin of it (the same directories made, the same error text), which
// is what the board builder gave before it reached the system through host/.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "host/directory_creation.h"
#include "host/failure.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

struct Case {
  const char* name;
  std::function<void(const std::string&)> set_up;  // given the twin's root
  std::string target;                              // below the root; "" for the root itself
};

const Case kCases[] = {
    {"AllMissing", [](const std::string&) {}, "a/b/c"},
    {"AlreadyThere", [](const std::string& root) { fs::create_directories(root + "/a/b"); }, "a/b"},
    {"TrailingSlash", [](const std::string&) {}, "a/b/"},
    {"DotsOnTheWay", [](const std::string& root) { fs::create_directory(root + "/a"); }, "a/./b/../c"},
    {"ALinkToADirectory",
     [](const std::string& root) {
       fs::create_directory(root + "/real");
       fs::create_directory_symlink("real", root + "/link");
     },
     "link/x"},
    {"AFileAtTheName", [](const std::string& root) { test::WriteFile(root + "/a", "x"); }, "a"},
    {"AFileOnTheWay", [](const std::string& root) { test::WriteFile(root + "/a", "x"); }, "a/b/c"},
    {"ADanglingLinkAtTheName", [](const std::string& root) { fs::create_symlink("nowhere", root + "/a"); }, "a"},
    {"ADanglingLinkOnTheWay", [](const std::string& root) { fs::create_symlink("nowhere", root + "/a"); }, "a/b"},
    {"ALoopOfLinks", [](const std::string& root) { fs::create_symlink("a", root + "/a"); }, "a/b"},
    {"NoWriteRight",
     [](const std::string& root) {
       fs::create_directory(root + "/locked");
       fs::permissions(root + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
     },
     "locked/a/b"},
    {"NoSearchRight",
     [](const std::string& root) {
       fs::create_directories(root + "/closed/in");
       fs::permissions(root + "/closed", fs::perms::owner_read | fs::perms::owner_write);
     },
     "closed/in/a"},
};

// "" when it was made, else the error's text.
std::string ByHost(const std::string& dir) {
  try {
    CreateDirectories(dir);
    return "";
  } catch (const Failure& failure) {
    return failure.detail();
  }
}

std::string ByLibrary(const std::string& dir) {
  std::error_code error;
  fs::create_directories(dir, error);
  return error ? error.message() : "";
}

// What stands below `root`: each entry's relative path and whether it is a
// directory, a link or a file.
std::map<std::string, char> Layout(const std::string& root) {
  std::map<std::string, char> layout;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const char kind = entry.is_symlink() ? 'l' : entry.is_directory() ? 'd' : 'f';
    layout[entry.path().lexically_relative(root).string()] = kind;
  }
  return layout;
}

// Gives the owner its rights back, so the twins can be compared and removed.
void Unlock(const std::string& root) {
  for (const char* dir : {"locked", "closed"}) {
    std::error_code ignored;
    fs::permissions(root + "/" + dir, fs::perms::owner_all, ignored);
  }
}

TEST(CreateDirectories, EndsAsTheLibraryDoesOnEverySetUp) {
  for (const Case& c : kCases) {
    if (::geteuid() == 0 && (std::string(c.name) == "NoWriteRight" || std::string(c.name) == "NoSearchRight"))
      continue;  // root passes any permission check
    test::TempDir host, library;
    c.set_up(host.path());
    c.set_up(library.path());
    const std::string by_host = ByHost(host / c.target);
    const std::string by_library = ByLibrary(library / c.target);
    EXPECT_EQ(by_host, by_library) << c.name;
    Unlock(host.path());
    Unlock(library.path());
    EXPECT_EQ(Layout(host.path()), Layout(library.path())) << c.name;
  }
}

TEST(CreateDirectories, NamesTheDirectoryAskedForInItsFailure) {
  test::TempDir dir;
  test::WriteFile(dir / "a", "x");
  try {
    CreateDirectories(dir / "a/b");
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(std::string(failure.what()), "cannot create directory " + (dir / "a/b") + ": Not a directory");
  }
  try {
    CreateDirectories("");
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.detail(), ByLibrary(""));
  }
}

TEST(CreateDirectories, GivesTheModeThatTheUmaskLeaves) {
  test::TempDir dir;
  const mode_t old = ::umask(027);
  CreateDirectories(dir / "a/b");
  ::umask(old);
  struct stat st;
  ASSERT_EQ(::stat((dir / "a/b").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0750u);
  ASSERT_EQ(::stat((dir / "a").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0750u);
}

}  // namespace
}  // namespace kav
