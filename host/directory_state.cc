#include "host/directory_state.h"

#include <sys/stat.h>

namespace kav {

std::optional<DirectoryState> StateOf(const std::string& dir) {
  struct stat st;
  if (::stat(dir.empty() ? "." : dir.c_str(), &st) != 0) return std::nullopt;
  return DirectoryState{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                        static_cast<int64_t>(st.st_mtim.tv_sec), st.st_mtim.tv_nsec};
}

}  // namespace kav
