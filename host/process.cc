#include "host/process.h"

#include <unistd.h>

#include "host/text_case.h"

namespace kav {

std::string FormCommandWord(const std::string& tail) {
  size_t first = tail.find_first_not_of(' ');
  return UpperCase(first == std::string::npos ? std::string() : tail.substr(first));
}

void WriteCauseLine(const std::string& program, const std::string& cause) {
  std::string line = program + ": " + cause + "\n";
  const char* p = line.data();
  size_t left = line.size();
  while (left > 0) {
    ssize_t n = ::write(2, p, left);
    if (n <= 0) break;
    p += n;
    left -= static_cast<size_t>(n);
  }
}

}  // namespace kav
