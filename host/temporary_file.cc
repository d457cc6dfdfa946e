#include "host/temporary_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "host/clock.h"
#include "host/descriptor.h"
#include "host/failure.h"
#include "host/leftover_temporaries.h"
#include "host/live_temporaries.h"
#include "host/name_notices.h"

namespace kav {

namespace {

constexpr int kNameTries = 100;

// Six letters or digits; unpredictable where the system gives random bytes,
// which O_EXCL makes a matter of fewer retries, never of safety.
std::string UniqueText() {
  static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char bytes[6];
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    unsigned long long seed = static_cast<unsigned long long>(MonotonicMs()) * 6364136223846793005ULL ^
                              static_cast<unsigned long long>(::getpid());
    for (unsigned char& b : bytes) {
      seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
      b = static_cast<unsigned char>(seed >> 56);
    }
  }
  std::string text;
  for (unsigned char b : bytes) text += kAlphabet[b % (sizeof kAlphabet - 1)];
  return text;
}

void SyncDirectory(const std::string& dir) {
  int dfd = OpenDescriptor(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  ::fsync(dfd);
  ::close(dfd);
}

// Marks the temporary as this live run's, so that no other run takes it for
// a killed run's leftover. Where the file system takes no locks it stays
// unmarked; the minute since its last write still spares it while it is
// being written.
void Hold(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EINTR) {
  }
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
  const size_t cut = path.rfind('/');
  if (cut == std::string::npos) return ".";
  return path.substr(0, cut == 0 ? 1 : cut);
}

TemporaryFile::TemporaryFile(const std::string& target, mode_t mode) : target_(target) {
  const size_t cut = target.rfind('/');
  const std::string prefix = cut == std::string::npos ? std::string() : target.substr(0, cut + 1);
  RemoveLeftoverTemporaries(DirectoryOf(target));
  for (int i = 0; i < kNameTries && fd_ < 0; ++i) {
    path_ = prefix + TemporaryName(UniqueText());
    // Entered before it exists, so that no moment passes in which a signal
    // would leave it behind; unlinking a name not yet made does no harm.
    slot_ = EnterLiveTemporary(path_);
    fd_ = OpenDescriptor(path_, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd_ >= 0) {
      Hold(fd_);
      NoteNameCreated(path_);
      break;
    }
    const int error = errno;
    LeaveLiveTemporary(slot_);
    slot_ = -1;
    if (error != EEXIST) throw SystemFailure("cannot create", target, error);
  }
  if (fd_ < 0) throw SystemFailure("cannot create", target, EEXIST);
}

TemporaryFile::~TemporaryFile() {
  if (!committed_) Discard();
}

void TemporaryFile::Commit(bool sync) {
  // A second descriptor keeps the file held through the rename, after the
  // close that reports a failed write.
  int held = -1;
  try {
    if (sync && ::fsync(fd_) != 0) throw SystemFailure("cannot flush", target_, errno);
    held = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    const int fd = fd_;
    fd_ = held;
    if (::close(fd) != 0) throw SystemFailure("cannot write", target_, errno);
    if (::rename(path_.c_str(), target_.c_str()) != 0) throw SystemFailure("cannot replace", target_, errno);
  } catch (const Failure&) {
    Discard();
    throw;
  }
  if (held >= 0) ::close(held);
  fd_ = -1;
  committed_ = true;
  LeaveLiveTemporary(slot_);
  slot_ = -1;
  NoteNameRemoved(path_);
  NoteNameCreated(target_);
  if (sync) SyncDirectory(DirectoryOf(target_));
}

void TemporaryFile::Discard() {
  // Removed while still held, so no other run judges it meanwhile.
  if (slot_ >= 0 && ::unlink(path_.c_str()) == 0) NoteNameRemoved(path_);
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  LeaveLiveTemporary(slot_);
  slot_ = -1;
}

}  // namespace kav
