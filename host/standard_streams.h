// Whole texts written straight to standard output or standard error, for
// what a program says before or outside its console: the usage, the
// version, the reports, the cause line and the warnings.
#pragma once

#include <string_view>

#include "host/failure.h"

namespace kav {

// What a program was asked to print could not be written to standard
// output: "write error: <the system's text>". Each program's shell reports
// it and ends with status 1, as GNU tools do.
class OutputLost : public Failure {
 public:
  explicit OutputLost(int error_number);
};

// Writes all of `text`, retrying short and interrupted writes; a stream that
// cannot be written is given up on quietly (there is nowhere to report it).
void WriteStandardOutput(std::string_view text);
void WriteStandardError(std::string_view text);

// Writes all of `text` to standard output like WriteStandardOutput, for
// what was asked for (help, a report): throws OutputLost when it cannot.
void PrintStandardOutput(std::string_view text);

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null (0 for
// reading, 1 and 2 for writing), so that no file the program opens later
// takes one of their numbers and receives its console text or warnings.
// Called first thing in every main, before any other file is opened. When
// /dev/null cannot be opened the program ends at once with status 1,
// having opened nothing else.
void OpenClosedStandardDescriptors();

}  // namespace kav
