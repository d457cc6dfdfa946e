// The board builder's path texts read as the C++ library's lexical path
// rules read them (which placed the board's files before): on each path
// below, joining, normalising, the parent and the relation to a board
// directory give what std::filesystem gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/mkboard/host_path_text.h"

namespace kav::mkboard {
namespace {

namespace fs = std::filesystem;

const char* const kPaths[] = {
    "",        "/",        "//",       "a",         "a/",         "a/b",       "/a",          "/a/",
    "/a/b",    "/a/b/",    "/a//b",    "/a/b//",    "//a",        ".",         "..",          "./",
    "../",     "a/.",      "a/..",     "a/../",     "a/../..",    "a/../../",  "../a",        "../..",
    "..//",    "/..",      "/../a",    "/a/..",     "/a/../",     "/a/b/..",   "/a/./b/",     "/a/b/./c/../d",
    "/a/.../b", "/a/..b/c", "/a/b/c/../../..", "/x/y/../../../z", "a/./b/../c/", "C:", "/b/C:/x", "/b/C/FILES/.",
};

TEST(HostPathText, NormalisesAsTheLibraryDoes) {
  for (const char* path : kPaths) EXPECT_EQ(NormalPath(path), fs::path(path).lexically_normal().string()) << path;
}

TEST(HostPathText, TakesTheParentAsTheLibraryDoes) {
  for (const char* path : kPaths) EXPECT_EQ(ParentPath(path), fs::path(path).parent_path().string()) << path;
}

TEST(HostPathText, JoinsAsTheLibraryDoes) {
  const char* const names[] = {"n", "", "/abs", "n/m", ".."};
  for (const char* dir : kPaths) {
    for (const char* name : names) {
      EXPECT_EQ(JoinPath(dir, name), (fs::path(dir) / name).string()) << dir << " + " << name;
    }
    EXPECT_EQ(IsAbsolute(dir), fs::path(dir).is_absolute()) << dir;
  }
}

// For the builder's own paths (normal and absolute), the names from a
// board directory, and whether a path lies inside it.
TEST(HostPathText, RelatesNormalPathsToTheBoardAsTheLibraryDoes) {
  const char* const boards[] = {"/", "/b", "/b/c", "/srv/board"};
  const char* const paths[] = {"/",          "/b",      "/b/",       "/b/c",   "/b/c/",     "/b/c/d",
                               "/b/cd",      "/bc",     "/srv",      "/srv/board/C/FILES/UTIL.LST",
                               "/srv/board/", "/srv/boardroom", "/x/y/z", "/b/c/d/"};
  for (const char* board : boards) {
    for (const char* path : paths) {
      const fs::path relative = fs::path(path).lexically_relative(board);
      std::vector<std::string> names;
      for (const fs::path& name : relative) names.push_back(name.string());
      EXPECT_EQ(RelativeNames(path, board), names) << path << " from " << board;
      EXPECT_EQ(IsWithin(path, board), !relative.empty() && *relative.begin() != "..") << path << " in " << board;
    }
  }
  EXPECT_FALSE(IsWithin("b/c", "/b"));  // a relative path lies nowhere
}

}  // namespace
}  // namespace kav::mkboard
