/*
 * Forms the command word; an empty or all-blank tail gives an empty word.
 */
#include "common/command_word.h"

#include "dos/text_case.h"

namespace kav {

std::string FormCommandWord(const std::string& tail) {
  size_t first = tail.find_first_not_of(' ');
  return UpperCase(first == std::string::npos ? std::string() : tail.substr(first));
}

}  // namespace kav
