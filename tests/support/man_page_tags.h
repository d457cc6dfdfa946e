// What a man page lists in one of its sections: the tag of each .TP
// paragraph (an option such as "-C" or "--help", or a command word such as
// "UPDATE"), read from the troff source, with troff's \- as -.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kav::test {

inline std::vector<std::string> ManPageTags(const std::string& path, const std::string& section) {
  std::ifstream in(path);
  std::vector<std::string> tags;
  std::string line;
  bool in_section = false, tag_next = false;
  while (std::getline(in, line)) {
    if (line.rfind(".SH ", 0) == 0) {
      in_section = line.substr(4) == section;
      continue;
    }
    if (!in_section) continue;
    if (line == ".TP") {
      tag_next = true;
      continue;
    }
    if (!tag_next) continue;
    tag_next = false;
    std::istringstream words(line.substr(line.find(' ') + 1));
    for (std::string word; words >> word;) {
      std::string tag;
      for (size_t i = 0; i < word.size(); ++i) {
        if (word.compare(i, 2, "\\-") == 0) {
          tag += '-';
          ++i;
        } else if (word[i] != '"' && word[i] != ',') {
          tag += word[i];
        }
      }
      const bool option = tag.size() > 1 && tag[0] == '-';
      const bool command_word =
          !tag.empty() && tag.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
      if (option || command_word) tags.push_back(tag);
    }
  }
  return tags;
}

}  // namespace kav::test
