// The report krcheck gives: sections of plain lines, the findings among
// them (each a problem or a warning, with a stable code), a summary that
// lists the findings again at the end, and the same facts as one JSON
// document. Findings that repeat once per area are grouped: the first few
// are named, the rest counted. The exit status follows from the problems
// alone.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace kav::krcheck {

// JSON values keep their keys in the order written, so the document reads
// in the order of the plain report.
using Json = nlohmann::ordered_json;

// A problem makes a program fail or a list come out wrong; a warning is
// worth a look but changes no result.
enum class Severity { kWarning, kProblem };

// How many findings of one code are named before the rest are counted.
inline constexpr size_t kNamedFindings = 4;

class Report {
 public:
  void Heading(std::string_view title);  // an empty line, then the title
  void Plain(std::string_view text);     // a line without indent
  void Line(std::string_view text);      // indented by two blanks

  // A finding shown where it is found ("  ! " for a problem, "  ? " for a
  // warning) and again in the summary. With `more` (such as "areas have an
  // empty ListPath"), the findings of `code` after the first few show only
  // as a count in the summary: "9,996 more areas have an empty ListPath".
  void Add(Severity severity, const std::string& code, const std::string& text, std::string_view more = {});
  void Problem(const std::string& code, const std::string& text) { Add(Severity::kProblem, code, text); }
  void Warning(const std::string& code, const std::string& text) { Add(Severity::kWarning, code, text); }

  // The facts of the JSON document, filled by the sections.
  Json& facts() { return facts_; }

  size_t problems() const { return problems_; }
  int ExitStatus() const { return problems_ == 0 ? 0 : 1; }

  // Everything printed so far, then the summary.
  std::string Text() const;

  // The facts, every finding and the status, as one JSON document.
  std::string JsonText() const;

 private:
  struct Finding {
    Severity severity;
    std::string code, text;
  };
  struct Group {
    size_t count = 0;
    std::string more;
  };
  void Summary(std::string& out, Severity severity) const;

  std::string text_;
  std::vector<Finding> findings_;  // every finding, in the order found
  std::map<std::string, Group> groups_;  // by code, for the grouped ones
  size_t problems_ = 0;
  Json facts_ = Json::object();
};

// `text` with every byte that is no printable ASCII character (control
// bytes, DEL, code page 437 letters) written as <XX> in hex, so a blank at
// an end or a stray control byte shows; whole, for the JSON document.
std::string Visible(std::string_view text);

// Visible, then cut as QuotedFileText cuts a text, for a line of the plain
// report (a host path).
std::string Shown(std::string_view text);

// Shown between double quotes, for a text read from a file or a setting.
std::string Quoted(std::string_view text);

// A count with a comma between thousands: 9,996.
std::string CountText(uint64_t n);

}  // namespace kav::krcheck
