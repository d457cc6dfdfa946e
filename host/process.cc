#include "host/process.h"

#include <unistd.h>

#include "host/standard_streams.h"
#include "host/text_case.h"

namespace kav {

std::string FormCommandWord(const std::string& tail) {
  size_t first = tail.find_first_not_of(' ');
  return UpperCase(first == std::string::npos ? std::string() : tail.substr(first));
}

void WriteCauseLine(const std::string& program, const std::string& cause) {
  std::string line = program + ": " + cause;
  // The cause may quote a file's text: on a terminal its control bytes show
  // as '?', as they do on the console.
  if (::isatty(2))
    for (char& c : line)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  line += "\n";
  WriteStandardError(line);
}

}  // namespace kav
