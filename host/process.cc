#include "host/process.h"

#include <unistd.h>

#include "host/quoted_file_text.h"
#include "host/standard_streams.h"

namespace kav {

void WriteCauseLine(const std::string& program, const std::string& cause) {
  // A Failure's texts are quoted already; this covers a cause that another
  // exception gives (a library's text may name a path): on a terminal its
  // control bytes show as '?' too.
  WriteStandardError(program + ": " + (::isatty(2) ? MaskedControlBytes(cause) : cause) + "\n");
}

}  // namespace kav
