// The names of one directory, indexed for the case-insensitive lookup: the
// entry that stands for a wanted name is found in constant time, however many
// names the directory holds. Kept up to date with what the run itself
// creates and removes there.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kav {

class NameIndex {
 public:
  NameIndex() = default;
  explicit NameIndex(const std::vector<std::string>& names);

  // `wanted` itself when it is among the names, else the first name in byte
  // order equal to it without case, else `wanted` as written.
  std::string Find(const std::string& wanted) const;

  void Add(const std::string& name);
  void Remove(const std::string& name);

 private:
  // Every name under its ASCII-lowered form; each list in byte order, so
  // its first name is the one the lookup gives.
  std::unordered_map<std::string, std::vector<std::string>> by_folded_;
};

}  // namespace kav
