#include "host/directory_state.h"

#include "host/file_status.h"

namespace kav {

std::optional<DirectoryState> StateOf(const std::string& dir) {
  // A directory that is not there and one that cannot be examined alike
  // give no state: its names are then unknown.
  const FileStatus st = StatusOf(dir.empty() ? "." : dir);
  if (!st.present()) return std::nullopt;
  return DirectoryState{static_cast<uint64_t>(st.device), static_cast<uint64_t>(st.inode),
                        static_cast<int64_t>(st.modified.tv_sec), st.modified.tv_nsec};
}

}  // namespace kav
