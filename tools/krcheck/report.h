// The report krcheck gives: sections of plain lines, the findings among
// them (each a problem or a warning, with a stable code), a summary that
// lists the findings again at the end, and the same facts as one JSON
// document. Findings that repeat once per area are grouped: the first few
// are named, the rest counted, under their section and in the summary. A
// problem may carry its fix, a command line that ends its text. The exit
// status follows from the problems alone.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "tools/krcheck/json_writer.h"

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
  // What the report is made for. kWhole keeps everything, for Text and
  // JsonText. kText keeps only what the plain report shows: of the grouped
  // findings, the ones the summary names. kJson writes the document's facts
  // to a writer as the sections go, so that no list of areas is held, and
  // only counts the findings; kJsonFindings writes each finding there as an
  // element of the findings array, and nothing else.
  enum class Form { kWhole, kText, kJson, kJsonFindings };
  explicit Report(Form form = Form::kWhole, JsonWriter* writer = nullptr) : form_(form), writer_(writer) {}

  // Ends the section before (the counts of its grouped findings), then an
  // empty line and the title.
  void Heading(std::string_view title);
  void Plain(std::string_view text);     // a line without indent
  void Line(std::string_view text);      // indented by two blanks

  // A finding shown where it is found ("  ! " for a problem, "  ? " for a
  // warning) and again in the summary. With `more` (such as "areas have an
  // empty ListPath"), the findings of `code` after the first few show only
  // as a count, at the end of the section and in the summary: "9,996 more
  // areas have an empty ListPath". A non-empty `fix` ends the text: "; fix:
  // mkdir /srv/bbs/SCREENS".
  void Add(Severity severity, const std::string& code, const std::string& text, std::string_view more = {},
           const std::string& fix = {});
  void Problem(const std::string& code, const std::string& text, const std::string& fix = {}) {
    Add(Severity::kProblem, code, text, {}, fix);
  }
  void Warning(const std::string& code, const std::string& text) { Add(Severity::kWarning, code, text); }

  // The facts of the JSON document, filled by the sections.
  Json& facts() { return facts_; }
  bool wants_json() const { return form_ == Form::kWhole || form_ == Form::kJson; }

  // A fact that is an array of one element per record, at `key` after the
  // facts so far: with kJson written element by element, else kept. An
  // element may end in an array member, `key`, of numbers that `produce`
  // hands one at a time to the function it gets.
  using NumberSource = std::function<void(const std::function<void(uint64_t)>&)>;
  void BeginList(const std::string& key);
  void ListElement(const Json& element);
  void ListElement(Json element, const std::string& key, const NumberSource& produce);
  void EndList();

  // kJson: the document's first members and the facts not yet written.
  void EndFacts();

  size_t problems() const { return problems_; }
  int ExitStatus() const { return problems_ == 0 ? 0 : 1; }

  // Everything printed so far, then the summary.
  std::string Text() const;

  // The problems alone, as the summary lists them; "" when there is none.
  std::string ProblemText() const;

  // The facts, every finding and the status, as one JSON document.
  std::string JsonText() const;

 private:
  struct Finding {
    Severity severity;
    std::string code, text, fix;
  };
  struct Group {
    Severity severity = Severity::kWarning;
    size_t count = 0;
    std::string more;
  };
  void EndSection(std::string& out) const;
  void Summary(std::string& out, Severity severity) const;
  void StartJson();       // kJson: the document's first members, once
  void WriteFacts();      // kJson: the facts so far, which are then dropped
  bool keeps_text() const { return form_ == Form::kWhole || form_ == Form::kText; }
  Json FindingJson(const Finding& finding) const;

  Form form_;
  JsonWriter* writer_;
  bool started_ = false;
  std::string list_key_;  // the list begun, without a writer
  std::string text_;
  std::vector<Finding> findings_;  // in the order found: every one, or with kText the ones the summary names
  std::map<std::string, Group> groups_;  // by code, for the grouped ones
  std::map<std::string, size_t> unnamed_;  // by code, the grouped ones since the last heading not named
  size_t problems_ = 0, warnings_ = 0;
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

// A count with a comma between thousands, as the programs group them: 9,996.
std::string CountText(uint64_t n);

// `word` as one word of a command line a sysop may paste into a shell:
// as it is when it holds only letters, digits and / . _ - + , : @ %, else
// between single quotes. nullopt for a word with a byte that is no printable
// ASCII character, which no pasted command would carry right.
std::optional<std::string> ShellWord(std::string_view word);

}  // namespace kav::krcheck
