// A file written whole and then put in place: the bytes go through a
// buffer into a temporary beside the target (host/temporary_file.h), and
// Commit() flushes them and renames the temporary over the target. Until
// then the target keeps its old bytes; a replacement destroyed before
// Commit() removes its temporary. The new file gets the mode a plain create
// would give it (0666 less the umask). Screens and level lists are written
// this way.
#pragma once

#include <string>
#include <string_view>

#include "host/output_file.h"
#include "host/temporary_file.h"

namespace kav {

class ReplacementFile final : public ByteSink {
 public:
  static constexpr size_t kBufferSize = 64 * 1024;

  // Throws Failure naming `target` when no temporary can be made beside it.
  explicit ReplacementFile(const std::string& target);

  void Write(std::string_view bytes) override;

  // Writes what is buffered and renames the file into place; throws
  // Failure, after which the target is as it was.
  void Commit();

  const std::string& target() const { return temporary_.target(); }

 private:
  void Flush();
  void WriteOut(const char* data, size_t length);

  TemporaryFile temporary_;
  std::string buffer_;
  bool committed_ = false;
};

}  // namespace kav
