#include "common/command_word.h"

#include "common/settings.h"

namespace kav {

std::string FormCommandWord(const std::string& tail) {
  size_t first = tail.find_first_not_of(' ');
  return UpperCase(first == std::string::npos ? std::string() : tail.substr(first));
}

}  // namespace kav
