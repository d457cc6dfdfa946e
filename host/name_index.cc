/*
 * Groups names by their ASCII-lowered form in a hash map, so names that differ only in case share
 * one list. Lookups and changes fold their argument to reach that list, then search it by halves,
 * which works only while the list stays sorted.
 */
#include "host/name_index.h"

#include <algorithm>

#include "host/text_case.h"

namespace kav {

namespace {
std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = AsciiLower(c);
  return folded;
}
}  // namespace

NameIndex::NameIndex(const std::vector<std::string>& names) {
  by_folded_.reserve(names.size());
  for (const std::string& name : names) by_folded_[Folded(name)].push_back(name);
  for (auto& [folded, list] : by_folded_) std::sort(list.begin(), list.end());
}

std::string NameIndex::Find(const std::string& wanted) const {
  const auto it = by_folded_.find(Folded(wanted));
  if (it == by_folded_.end()) return wanted;
  const std::vector<std::string>& list = it->second;
  if (std::binary_search(list.begin(), list.end(), wanted)) return wanted;
  // With "README" and "Readme" stored, "readme" gives "README", as 'E' sorts before 'e'.
  return list.front();
}

void NameIndex::Add(const std::string& name) {
  std::vector<std::string>& list = by_folded_[Folded(name)];
  const auto at = std::lower_bound(list.begin(), list.end(), name);
  // Inserting at the lower bound keeps the order; a name already there is not added again.
  if (at == list.end() || *at != name) list.insert(at, name);
}

void NameIndex::Remove(const std::string& name) {
  const auto it = by_folded_.find(Folded(name));
  if (it == by_folded_.end()) return;
  std::vector<std::string>& list = it->second;
  const auto at = std::lower_bound(list.begin(), list.end(), name);
  if (at != list.end() && *at == name) list.erase(at);
  // Find takes the front of whatever list it reaches, so an emptied one must not stay in the map.
  if (list.empty()) by_folded_.erase(it);
}

}  // namespace kav
