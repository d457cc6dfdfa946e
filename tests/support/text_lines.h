// Lines of text in and out of one string. The two go opposite ways: a
// fixture file is built from lines with DOS line ends; a program's console
// text is split back into its lines. And a text padded to a field's width.
#pragma once

#include <string>
#include <vector>

namespace kav::test {

// `text` cut or filled with blanks to `width` characters, as a fixed-width
// field of a record or a screen holds it.
inline std::string Pad(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// The lines joined, each ended by CR LF.
inline std::string DosLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// `dos` with its n-th CR LF replaced by ends[n % ends.size()], as the same
// file saved by an editor with other line ends.
inline std::string WithLineEnds(const std::string& dos, const std::vector<std::string>& ends) {
  std::string text;
  size_t n = 0, from = 0;
  for (size_t at; (at = dos.find("\r\n", from)) != std::string::npos; from = at + 2)
    text += dos.substr(from, at - from) + ends[n++ % ends.size()];
  return text + dos.substr(from);
}

// `text` split at each "\n"; a last line without one is kept.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace kav::test
