// The report krcheck prints: sections of plain lines, the problems found
// among them, and a summary that lists every problem again at the end. The
// exit status follows from the problems alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kav::krcheck {

class Report {
 public:
  void Heading(std::string_view title);  // an empty line, then the title
  void Plain(std::string_view text);     // a line without indent
  void Line(std::string_view text);      // indented by two blanks
  void Problem(const std::string& text);  // "  ! text", and counted

  const std::vector<std::string>& problems() const { return problems_; }
  int ExitStatus() const { return problems_.empty() ? 0 : 1; }

  // Everything printed so far, then the summary.
  std::string Text() const;

 private:
  std::string text_;
  std::vector<std::string> problems_;
};

// `text` between double quotes, with every byte that is no printable ASCII
// character (control bytes, DEL, code page 437 letters) written as <XX> in
// hex, so a blank at an end or a stray control byte shows.
std::string Quoted(std::string_view text);

// The same without the quotes, for host paths.
std::string Visible(std::string_view text);

}  // namespace kav::krcheck
