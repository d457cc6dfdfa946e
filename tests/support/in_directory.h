// Runs the enclosing scope in another working directory, and goes back to
// the old one afterwards, whatever happened meanwhile.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace kav::test {

class InDirectory {
 public:
  explicit InDirectory(const std::string& dir) : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InDirectory() {
    std::error_code ignored;  // a destructor must not throw
    std::filesystem::current_path(before_, ignored);
  }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path before_;
};

}  // namespace kav::test
