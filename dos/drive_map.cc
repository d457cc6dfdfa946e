/*
 * Turns NAME=HOST-PATH lines into two maps and answers lookups from them. AddLine and the lookups
 * put names in capitals alike, so the keys meet whatever case was typed. A drive without a line
 * has no host path, while a COM device falls back to a computed one.
 */
#include "dos/drive_map.h"

#include <cctype>

#include "dos/text_case.h"

namespace kav {

namespace {

std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsDriveName(std::string_view n) {
  return n.size() == 2 && std::isalpha(static_cast<unsigned char>(n[0])) && n[1] == ':';
}

// "COM" followed by one or more digits and a colon.
bool IsComName(std::string_view n) {
  if (n.size() < 5 || n.back() != ':') return false;
  std::string up = UpperCase(std::string(n.substr(0, 3)));
  if (up != "COM") return false;
  for (char c : n.substr(3, n.size() - 4))
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

bool DriveMap::AddLine(std::string_view line) {
  // Cuts at the first "=", so a host path may itself hold one: "C:=/a=b" maps C to "/a=b".
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  std::string_view name = Trim(line.substr(0, eq));
  std::string_view target = Trim(line.substr(eq + 1));
  if (target.empty()) return false;
  if (IsDriveName(name)) {
    drives[AsciiUpper(name[0])] = std::string(target);
    return true;
  }
  if (IsComName(name)) {
    // The key keeps the digits as written, so a line for "COM02:" does not serve a lookup of
    // "COM2:".
    devices[UpperCase(std::string(name))] = std::string(target);
    return true;
  }
  return false;
}

std::optional<std::string> DriveMap::Drive(char letter) const {
  auto it = drives.find(AsciiUpper(letter));
  if (it == drives.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> DriveMap::Device(std::string_view name) const {
  std::string up = UpperCase(std::string(name));
  auto it = devices.find(up);
  if (it != devices.end()) return it->second;
  if (!IsComName(up)) return std::nullopt;
  std::string digits = up.substr(3, up.size() - 4);
  size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return std::nullopt;  // COM0:
  digits = digits.substr(first);
  // Nine digits fit even a 32-bit long, so std::stol cannot overflow. Leading zeros are already
  // gone: "COM002:" gives 2 and so /dev/ttyS1.
  if (digits.size() > 9) return std::nullopt;
  long n = std::stol(digits);
  return "/dev/ttyS" + std::to_string(n - 1);
}

}  // namespace kav
