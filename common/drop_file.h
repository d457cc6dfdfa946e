// TRIBBS.SYS, the drop file the board writes for the caller on line: one
// value per line. A line ends at CR LF, LF CR, a CR alone or a LF alone.
#pragma once

#include <string>

#include "common/board_paths.h"
#include "host/console.h"
#include "host/text_input.h"

namespace kav {

struct CallerInfo {
  float user_record_number = 0;  // line 1
  std::string user_name;         // line 2
  float security_level = 0;      // line 4
  float com_port = 0;            // line 12
  float connect_rate = 0;        // line 13; 0 is a local logon
};

// Reads the drop file line by line from one position that carries over
// from line to line. At the end of the file every further line is empty.
// A line stops at the first byte of its line end; the second byte of a CR
// LF or LF CR is taken by the next read.
class DropLineReader {
 public:
  explicit DropLineReader(TextInput& input) : in_(input) {}
  // Throws LongLineFailure for a line longer than kLongestHeldText: a cut
  // would change the value the line holds.
  std::string ReadLine();

 private:
  TextInput& in_;
  int line_ = 0;  // the line read last
  int pair_ = 0;  // the byte that would complete the last line end, or 0
};

inline constexpr int kDropLinesRead = 19;

// Reads lines 1 to 19 of the host file `path`, which is opened read-only.
// Throws Failure when it cannot be opened.
CallerInfo ReadCallerInfo(const std::string& path);

// The same from an open drop file, read from its first byte.
CallerInfo ReadCallerInfo(TextInput& input);

// Prints "READING TRIBBS.SYS..." and reads DropFileDir\TRIBBS.SYS. A
// missing one reads as empty (every value empty or 0), with a warning, and
// is not created; a missing DropFileDir is the failure of opening it.
CallerInfo ReadCallerInfo(Console& console, const BoardPaths& paths);

}  // namespace kav
