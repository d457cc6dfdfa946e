/*
 * Joins and tests DOS path text as bytes alone, without touching the disk.
 */
#include "dos/path_text.h"

#include <cctype>

namespace kav {

std::string DosPathIn(std::string_view dir, std::string_view name) {
  std::string path;
  path.reserve(dir.size() + 1 + name.size());
  path.append(dir).append(1, '\\').append(name);
  return path;
}

bool StartsWithDrive(std::string_view text) {
  // isalpha must not be given a negative char, hence the cast.
  return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

}  // namespace kav
