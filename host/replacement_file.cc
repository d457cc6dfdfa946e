#include "host/replacement_file.h"

#include <unistd.h>

#include <cerrno>

#include "host/failure.h"
#include "host/file_ops.h"

namespace kav {

namespace {

// ".NAME.PID-N.new" in the target's directory: hidden, and told apart from
// the targets a directory listing or a web server picks up.
std::string TemporaryName(const std::string& target, int attempt) {
  size_t cut = target.rfind('/');
  std::string dir = cut == std::string::npos ? "" : target.substr(0, cut + 1);
  std::string name = cut == std::string::npos ? target : target.substr(cut + 1);
  return dir + "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".new";
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& target) : target_(target) {
  constexpr int kAttempts = 100;
  for (int attempt = 0;; ++attempt) {
    try {
      file_ = std::make_unique<OutputFile>(TemporaryName(target, attempt), OutputFile::Creation::kNewOnly);
      return;
    } catch (const Failure& failure) {
      // A name that is taken (a leftover, or a planted link) is passed over.
      int why = errno;
      if (why != EEXIST || attempt + 1 == kAttempts) throw Failure("cannot create", target, failure.detail());
    }
  }
}

ReplacementFile::~ReplacementFile() {
  if (!committed_ && file_) {
    std::string path = file_->path();
    file_.reset();
    RemoveQuietly(path);
  }
}

void ReplacementFile::Commit() {
  std::string path = file_->path();
  try {
    file_->Sync();
    file_->Close();
    ReplaceFile(path, target_);
  } catch (...) {
    file_.reset();
    RemoveQuietly(path);
    committed_ = true;
    throw;
  }
  committed_ = true;
}

}  // namespace kav
