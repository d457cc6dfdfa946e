// The one failure type. It is thrown where a run-time failure happens and
// caught once, in each program's main, which runs the program's failure
// exit. Its text says what was being done, the path involved (if any) and
// the system's error text (if any).
#pragma once

#include <stdexcept>
#include <string>

namespace kav {

// A text quoted in a cause line is cut to its first 200 bytes, then "...",
// so that no file can make the line long.
inline constexpr size_t kQuotedTextLimit = 200;
std::string QuotedText(std::string text);

class Failure : public std::runtime_error {
 public:
  // `doing` reads as a verb phrase ("cannot open"), `path` may be empty,
  // `detail` is the system's error text or a short reason; `path` and
  // `detail` are each cut as QuotedText cuts them.
  Failure(std::string doing, std::string path, std::string detail);

  // The system's error text or the short reason alone.
  const std::string& detail() const { return detail_; }

 private:
  std::string detail_;
};

// A failure from a system call: the detail is strerror(error_number).
Failure SystemFailure(const std::string& doing, const std::string& path, int error_number);

}  // namespace kav
