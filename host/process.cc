#include "host/process.h"

#include <unistd.h>

#include "host/quoted_file_text.h"
#include "host/standard_streams.h"
#include "host/text_case.h"

namespace kav {

std::string FormCommandWord(const std::string& tail) {
  size_t first = tail.find_first_not_of(' ');
  return UpperCase(first == std::string::npos ? std::string() : tail.substr(first));
}

void WriteCauseLine(const std::string& program, const std::string& cause) {
  // A Failure's texts are quoted already; this covers a cause that another
  // exception gives (a library's text may name a path): on a terminal its
  // control bytes show as '?' too.
  WriteStandardError(program + ": " + (::isatty(2) ? MaskedControlBytes(cause) : cause) + "\n");
}

}  // namespace kav
