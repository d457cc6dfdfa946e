// A file's bytes and modification time, to show that a run left it alone,
// and a way to set a file's time.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>

namespace kav::test {

struct FileStamp {
  std::string bytes;
  int64_t mtime_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

inline FileStamp StampOf(const std::string& path) {
  FileStamp s;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return s;
  s.mtime_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  s.bytes.resize(static_cast<size_t>(st.st_size));
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    if (!s.bytes.empty() && std::fread(s.bytes.data(), 1, s.bytes.size(), f) != s.bytes.size())
      s.bytes = "(short read)";
    std::fclose(f);
  }
  return s;
}

// Sets a file's access and modification time to `seconds` since the epoch.
inline void SetFileTime(const std::string& path, time_t seconds) {
  struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
  if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) throw std::runtime_error("utimensat " + path);
}

}  // namespace kav::test
