#include "tools/krcheck/report.h"

#include "common/number_text.h"
#include "common/product_identity.h"

namespace kav::krcheck {

namespace {

const char* SeverityName(Severity severity) { return severity == Severity::kProblem ? "problem" : "warning"; }

}  // namespace

void Report::EndSection(std::string& out) const {
  for (const auto& [code, count] : unnamed_) {
    const Group& group = groups_.at(code);
    out += group.severity == Severity::kProblem ? "  ! " : "  ? ";
    out += CountText(count) + " more " + group.more + '\n';
  }
}

void Report::Heading(std::string_view title) {
  EndSection(text_);
  unnamed_.clear();
  text_ += '\n';
  text_ += title;
  text_ += '\n';
}

void Report::Plain(std::string_view text) {
  text_ += text;
  text_ += '\n';
}

void Report::Line(std::string_view text) {
  text_ += "  ";
  text_ += text;
  text_ += '\n';
}

void Report::Add(Severity severity, const std::string& code, const std::string& text, std::string_view more,
                 const std::string& fix) {
  if (severity == Severity::kProblem) ++problems_;
  findings_.push_back({severity, code, fix.empty() ? text : text + "; fix: " + fix, fix});
  if (!more.empty()) {
    Group& group = groups_[code];
    group.severity = severity;
    group.more = std::string(more);
    if (++group.count > kNamedFindings) {
      ++unnamed_[code];
      return;
    }
  }
  text_ += severity == Severity::kProblem ? "  ! " : "  ? ";
  text_ += findings_.back().text;
  text_ += '\n';
}

void Report::Summary(std::string& out, Severity severity) const {
  size_t total = 0;
  for (const Finding& f : findings_) total += f.severity == severity;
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

std::string Report::JsonText() const {
  Json doc = {{"program", "krcheck"}, {"version", kProgramVersion}, {"schema_version", 1}};
  doc.update(facts_);
  Json findings = Json::array();
  for (const Finding& f : findings_) {
    Json finding = {{"severity", SeverityName(f.severity)}, {"code", f.code}, {"text", Visible(f.text)}};
    if (!f.fix.empty()) finding["fix"] = Visible(f.fix);
    findings.push_back(std::move(finding));
  }
  doc["findings"] = std::move(findings);
  doc["status"] = ExitStatus();
  return doc.dump(2) + '\n';
}

std::string Visible(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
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

std::string Quoted(std::string_view text) { return '"' + Visible(text) + '"'; }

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
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace kav::krcheck
