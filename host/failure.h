// The one failure type. It is thrown where a run-time failure happens and
// caught once, in each program's main, which runs the program's failure
// exit. Its text says what was being done, the path involved (if any) and
// the system's error text (if any).
#pragma once

#include <stdexcept>
#include <string>

namespace kav {

class Failure : public std::runtime_error {
 public:
  // `doing` reads as a verb phrase ("cannot open"), `path` may be empty,
  // `detail` is the system's error text or a short reason; `path` and
  // `detail` are each quoted as QuotedFileText quotes a text for standard
  // error, where the cause line goes.
  Failure(std::string doing, std::string path, std::string detail);

  // The system's error text or the short reason alone.
  const std::string& detail() const { return detail_; }

 private:
  std::string detail_;
};

// A failure from a system call: the detail is strerror(error_number).
Failure SystemFailure(const std::string& doing, const std::string& path, int error_number);

}  // namespace kav
