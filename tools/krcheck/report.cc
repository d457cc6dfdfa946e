#include "tools/krcheck/report.h"

namespace kav::krcheck {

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

void Report::Problem(const std::string& text) {
  text_ += "  ! " + text + '\n';
  problems_.push_back(text);
}

std::string Report::Text() const {
  std::string out = text_;
  out += '\n';
  if (problems_.empty()) {
    out += "Nothing wrong found.\n";
    return out;
  }
  out += std::to_string(problems_.size()) + (problems_.size() == 1 ? " problem:\n" : " problems:\n");
  for (size_t i = 0; i < problems_.size(); ++i) out += "  " + std::to_string(i + 1) + ". " + problems_[i] + '\n';
  return out;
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

}  // namespace kav::krcheck
