#include "tools/krcheck/report.h"

#include "common/product_identity.h"
#include "host/quoted_file_text.h"

namespace kav::krcheck {

namespace {

const char* SeverityName(Severity severity) { return severity == Severity::kProblem ? "problem" : "warning"; }

}  // namespace

void Report::Heading(std::string_view title) {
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

void Report::Add(Severity severity, const std::string& code, const std::string& text, std::string_view more) {
  if (severity == Severity::kProblem) ++problems_;
  findings_.push_back({severity, code, text});
  if (!more.empty()) {
    Group& group = groups_[code];
    group.more = std::string(more);
    if (++group.count > kNamedFindings) return;
  }
  text_ += severity == Severity::kProblem ? "  ! " : "  ? ";
  text_ += text;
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

std::string Report::JsonText() const {
  Json doc = {{"program", "krcheck"}, {"version", kProgramVersion}, {"schema_version", 1}};
  doc.update(facts_);
  Json findings = Json::array();
  for (const Finding& f : findings_)
    findings.push_back({{"severity", SeverityName(f.severity)}, {"code", f.code}, {"text", Visible(f.text)}});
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

std::string Shown(std::string_view text) { return QuotedFileText(Visible(text), QuoteTarget::kStandardOutput); }

std::string Quoted(std::string_view text) { return '"' + Shown(text) + '"'; }

std::string CountText(uint64_t n) {
  std::string digits = std::to_string(n);
  for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

}  // namespace kav::krcheck
