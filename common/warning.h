// Warnings: one line each on standard error, "kavren: warning: ...", for a
// result that is right by the rules but is likely not what the sysop meant
// (a missing board file read as empty, a file list in another layout). A
// warning changes no screen, cache or console byte and no exit status.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kav {

// The program name that begins every warning line; set once by each main
// before its run starts ("kavren" until then).
void SetWarningProgram(std::string_view program);

// Writes "<program>: warning: <text>" and a line end to standard error.
// Safe to call from any thread; each line is written whole. A text from a
// file or a setting in `text` is quoted with QuotedFileText
// (host/quoted_file_text.h).
void Warn(std::string_view text);

// While one lives, warnings are kept in it instead of being written (for
// tests). Captures do not nest.
class WarningCapture {
 public:
  WarningCapture();
  ~WarningCapture();
  WarningCapture(const WarningCapture&) = delete;
  WarningCapture& operator=(const WarningCapture&) = delete;

  // The texts given to Warn, without the program name and line end.
  std::vector<std::string> texts() const;
};

}  // namespace kav
