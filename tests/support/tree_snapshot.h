// Everything under a directory, to show that a run left the tree byte for
// byte as it was: each entry's relative path, kind, permission bits,
// modification time and bytes (a symbolic link's target).
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "support/file_stamp.h"

namespace kav::test {

struct TreeEntry {
  std::string kind;  // "file", "dir", "link" or "other"
  unsigned mode = 0;
  FileStamp stamp;   // files: bytes and time; links: the target as bytes
  bool operator==(const TreeEntry&) const = default;
};

using TreeSnapshot = std::map<std::string, TreeEntry>;

inline TreeSnapshot SnapshotTree(const std::string& root) {
  namespace fs = std::filesystem;
  TreeSnapshot tree;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string path = entry.path().string();
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) continue;
    TreeEntry e;
    e.mode = st.st_mode & 07777;
    if (S_ISLNK(st.st_mode)) {
      e.kind = "link";
      e.stamp.bytes = fs::read_symlink(entry.path()).string();
    } else if (S_ISDIR(st.st_mode)) {
      e.kind = "dir";
    } else if (S_ISREG(st.st_mode)) {
      e.kind = "file";
      e.stamp = StampOf(path);
    } else {
      e.kind = "other";
    }
    tree[fs::relative(entry.path(), root).string()] = e;
  }
  return tree;
}

// For a failing comparison: each entry's path, kind and size.
inline std::ostream& operator<<(std::ostream& out, const TreeEntry& e) {
  return out << e.kind << " " << std::oct << e.mode << std::dec << " " << e.stamp.bytes.size() << " bytes";
}

}  // namespace kav::test
