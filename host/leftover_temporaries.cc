#include "host/leftover_temporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <set>

#include "host/descriptor.h"
#include "host/directory_names.h"
#include "host/file_status.h"
#include "host/name_notices.h"

namespace kav {

namespace {

constexpr std::string_view kPrefix = ".kavren-";
constexpr std::string_view kSuffix = ".tmp";

std::mutex g_mutex;
// The directories cleared in this run.
std::set<std::string> g_swept;

// One spelling per directory: "" and "." are the working directory, and
// trailing slashes are dropped.
std::string KeyOf(const std::string& dir) {
  std::string key = dir.empty() ? "." : dir;
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

// A name in the working directory stays bare, as the path lookup keeps it.
std::string PathIn(const std::string& key, const std::string& name) {
  if (key == ".") return name;
  return key == "/" ? key + name : key + "/" + name;
}

std::vector<std::string> TemporaryNames(const std::vector<std::string>& names) {
  std::vector<std::string> found;
  for (const std::string& name : names)
    if (IsTemporaryName(name)) found.push_back(name);
  return found;
}

int64_t NowNs() {
  struct timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// One temporary looked at: open (and, for a leftover, locked) while the
// look lasts, so that no other run takes it for its own meanwhile.
class Look {
 public:
  // Only a regular file is opened, never through a link at the name, so a
  // link, a FIFO or a device of that name is neither judged nor touched;
  // nor is a name that cannot be examined: clearing leftovers is tidying,
  // and what it cannot look at it leaves.
  Look(const std::string& path, int64_t now) : path_(path) {
    const FileStatus named = StatusOf(path, Links::kNoFollow);
    if (!named.regular()) return;
    fd_ = OpenDescriptor(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) return;
    st_ = StatusOfDescriptor(fd_);
    if (!st_.regular() || !named.SameFileAs(st_)) {
      Close();
      return;
    }
    if (now - st_.modified_ns() < kLeftoverAgeNs) return;
    int r;
    do {
      r = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    leftover_ = r == 0;
  }
  ~Look() { Close(); }
  Look(const Look&) = delete;
  Look& operator=(const Look&) = delete;

  bool found() const { return fd_ >= 0; }
  bool leftover() const { return leftover_; }
  uint64_t size() const { return st_.size; }

  // Removes a leftover, still locked, when the name still stands for the
  // file that was judged.
  void Remove() {
    if (!leftover_) return;
    const FileStatus now = StatusOf(path_, Links::kNoFollow);
    if (!now.present() || !now.SameFileAs(st_)) return;
    if (::unlink(path_.c_str()) == 0) NoteNameRemoved(path_);
  }

 private:
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  std::string path_;
  int fd_ = -1;
  FileStatus st_;
  bool leftover_ = false;
};

}  // namespace

std::string TemporaryName(std::string_view unique) {
  std::string name(kPrefix);
  name += unique;
  name += kSuffix;
  return name;
}

bool IsTemporaryName(std::string_view name) {
  return name.size() >= kPrefix.size() + kSuffix.size() && name.substr(0, kPrefix.size()) == kPrefix &&
         name.substr(name.size() - kSuffix.size()) == kSuffix;
}

std::vector<FoundTemporary> FindTemporaries(const std::string& dir) {
  const std::string key = KeyOf(dir);
  std::vector<std::string> names = TemporaryNames(DirectoryNames(key).value_or(std::vector<std::string>{}));
  std::sort(names.begin(), names.end());
  const int64_t now = NowNs();
  std::vector<FoundTemporary> found;
  for (const std::string& name : names) {
    const Look look(PathIn(key, name), now);
    if (look.found()) found.push_back({name, look.size(), look.leftover()});
  }
  return found;
}

void RemoveLeftoverTemporaries(const std::string& dir) {
  const std::string key = KeyOf(dir);
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_swept.insert(key).second) return;
  }
  // The names come from what the run knows of the directory already (the
  // path lookup reads each directory once a run anyway).
  const std::vector<std::string> names = TemporaryNames(KnownNames(key).value_or(std::vector<std::string>{}));
  const int64_t now = NowNs();
  for (const std::string& name : names) {
    Look look(PathIn(key, name), now);
    look.Remove();
  }
}

void ForgetLeftoverSweeps() {
  ForgetKnownNames();
  std::lock_guard<std::mutex> lock(g_mutex);
  g_swept.clear();
}

}  // namespace kav
