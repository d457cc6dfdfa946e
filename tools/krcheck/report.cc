/*
 * Collects findings and facts and turns them into plain text or JSON. Add is the one gate for
 * findings: it counts each one, then keeps, drops or writes it according to the form, while
 * Heading closes the section before and the summary is built from what was kept. Facts stay in one
 * JSON object until JsonText merges them or, with a writer, WriteFacts sends them out and empties
 * it. The text helpers at the end make bytes from the board printable.
 */
#include "tools/krcheck/report.h"

#include "common/number_text.h"
#include "common/product_identity.h"
#include "host/quoted_file_text.h"

namespace kav::krcheck {

namespace {

const char* SeverityName(Severity severity) { return severity == Severity::kProblem ? "problem" : "warning"; }

}  // namespace

// Writes into the string it is given and changes no member, so Text can close the last section on
// a copy and be called again. Add enters a code in the groups before it counts it here, so the
// lookup always finds it.
void Report::EndSection(std::string& out) const {
  for (const auto& [code, count] : unnamed_) {
    const Group& group = groups_.at(code);
    out += group.severity == Severity::kProblem ? "  ! " : "  ? ";
    out += CountText(count) + " more " + group.more + '\n';
  }
}

void Report::Heading(std::string_view title) {
  if (!keeps_text()) return;
  EndSection(text_);
  // Without this the counts of one section would show again under each later one.
  unnamed_.clear();
  text_ += '\n';
  text_ += title;
  text_ += '\n';
}

void Report::Plain(std::string_view text) {
  if (!keeps_text()) return;
  text_ += text;
  text_ += '\n';
}

void Report::Line(std::string_view text) {
  if (!keeps_text()) return;
  text_ += "  ";
  text_ += text;
  text_ += '\n';
}

void Report::Add(Severity severity, const std::string& code, const std::string& text, std::string_view more,
                 const std::string& fix) {
  ++(severity == Severity::kProblem ? problems_ : warnings_);
  bool named = true;
  if (!more.empty()) {
    Group& group = groups_[code];
    group.severity = severity;
    if (group.more.empty()) group.more = std::string(more);
    // The count goes up before the comparison: the fourth finding of a code is still named, the
    // fifth gives 5 <= 4 and is only counted.
    named = ++group.count <= kNamedFindings;
    if (!named) ++unnamed_[code];
  }
  // kJsonFindings goes on even for an unnamed finding, so its array holds those too.
  if (form_ == Form::kJson || (!named && form_ == Form::kText)) return;  // only counted
  Finding finding{severity, code, fix.empty() ? text : text + "; fix: " + fix, fix};
  if (form_ == Form::kJsonFindings) {
    writer_->Value(FindingJson(finding));
    return;
  }
  findings_.push_back(std::move(finding));
  if (!named) return;
  text_ += severity == Severity::kProblem ? "  ! " : "  ? ";
  text_ += findings_.back().text;
  text_ += '\n';
}

void Report::Summary(std::string& out, Severity severity) const {
  const size_t total = severity == Severity::kProblem ? problems_ : warnings_;
  if (total == 0) return;
  const bool problem = severity == Severity::kProblem;
  out += CountText(total) + (problem ? (total == 1 ? " problem:\n" : " problems:\n")
                                     : (total == 1 ? " warning:\n" : " warnings:\n"));
  std::map<std::string, size_t> named;
  size_t number = 0;
  for (const Finding& f : findings_) {
    if (f.severity != severity) continue;
    const auto group = groups_.find(f.code);
    if (group != groups_.end()) {
      const size_t seen = ++named[f.code];
      if (seen > kNamedFindings) continue;
      out += "  " + std::to_string(++number) + ". " + f.text + '\n';
      // The count follows the fourth named finding directly and takes a number of its own. It
      // comes from the group, not from the kept findings, so kText, which dropped the rest, prints
      // the same: 10,000 found gives "9,996 more".
      if (seen == kNamedFindings && group->second.count > kNamedFindings)
        out += "  " + std::to_string(++number) + ". " + CountText(group->second.count - kNamedFindings) +
               " more " + group->second.more + '\n';
      continue;
    }
    out += "  " + std::to_string(++number) + ". " + f.text + '\n';
  }
}

std::string Report::Text() const {
  std::string out = text_;
  EndSection(out);
  out += '\n';
  // The first finding of a code is always named, so with kText too this is empty only when nothing
  // was found.
  if (findings_.empty()) {
    out += "Nothing wrong found.\n";
    return out;
  }
  if (problems_ == 0) out += "No problem found.\n";
  Summary(out, Severity::kProblem);
  Summary(out, Severity::kWarning);
  return out;
}

std::string Report::ProblemText() const {
  std::string out;
  Summary(out, Severity::kProblem);
  return out;
}

Json Report::FindingJson(const Finding& f) const {
  Json finding = {{"severity", SeverityName(f.severity)}, {"code", f.code}, {"text", Visible(f.text)}};
  if (!f.fix.empty()) finding["fix"] = Visible(f.fix);
  return finding;
}

std::string Report::JsonText() const {
  Json doc = {{"program", "krcheck"}, {"version", kProgramVersion}, {"schema_version", 1}};
  doc.update(facts_);
  Json findings = Json::array();
  for (const Finding& f : findings_) findings.push_back(FindingJson(f));
  doc["findings"] = std::move(findings);
  doc["status"] = ExitStatus();
  return doc.dump(2) + '\n';
}

// Leaves the object open, so that further members can follow.
void Report::StartJson() {
  if (started_) return;
  started_ = true;
  writer_->BeginObject();
  writer_->Key("program");
  writer_->Value("krcheck");
  writer_->Key("version");
  writer_->Value(kProgramVersion);
  writer_->Key("schema_version");
  writer_->Value(1);
}

// Facts are dropped once written, so a member must be complete before the next BeginList: adding
// to it later would write its key a second time.
void Report::WriteFacts() {
  StartJson();
  for (const auto& [key, value] : facts_.items()) {
    writer_->Key(key);
    writer_->Value(value);
  }
  facts_ = Json::object();
}

void Report::BeginList(const std::string& key) {
  if (!wants_json()) return;
  if (form_ == Form::kWhole) {
    facts_[key] = Json::array();
    list_key_ = key;
    return;
  }
  WriteFacts();
  writer_->Key(key);
  writer_->BeginArray();
}

void Report::ListElement(const Json& element) {
  if (form_ == Form::kWhole) facts_[list_key_].push_back(element);
  if (form_ == Form::kJson) writer_->Value(element);
}

// With a writer the numbers go straight out and are never held together. The element must not
// already have a member `key`, which would then be written twice.
void Report::ListElement(Json element, const std::string& key, const NumberSource& produce) {
  if (!wants_json()) return;
  if (form_ == Form::kWhole) {
    Json numbers = Json::array();
    produce([&](uint64_t n) { numbers.push_back(n); });
    element[key] = std::move(numbers);
    facts_[list_key_].push_back(std::move(element));
    return;
  }
  writer_->BeginObject();
  for (const auto& [name, value] : element.items()) {
    writer_->Key(name);
    writer_->Value(value);
  }
  writer_->Key(key);
  writer_->BeginArray();
  produce([&](uint64_t n) { writer_->Value(n); });
  writer_->End();
  writer_->End();
}

void Report::EndList() {
  if (form_ == Form::kJson) writer_->End();
}

// Needs a writer. With no facts left it still writes the first members if nothing has yet.
void Report::EndFacts() { WriteFacts(); }

std::string Visible(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // A plain char may be negative, which would spoil the range test and the index into the
    // digits. Byte 0x82 becomes <82>.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      out += '<';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
      out += '>';
    }
  }
  return out;
}

std::string Shown(std::string_view text) { return QuotedFileText(Visible(text), QuoteTarget::kStandardOutput); }

std::string Quoted(std::string_view text) { return '"' + Shown(text) + '"'; }

std::string CountText(uint64_t n) { return GroupDigits(std::to_string(n)); }

std::optional<std::string> ShellWord(std::string_view word) {
  bool plain = !word.empty();
  for (char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f) return std::nullopt;
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      std::string_view("/._-+,:@%").find(c) != std::string_view::npos;
    plain = plain && safe;
  }
  if (plain) return std::string(word);
  std::string quoted = "'";
  // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
  // opens them again: it's becomes 'it'\''s'. An empty word becomes ''.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace kav::krcheck
