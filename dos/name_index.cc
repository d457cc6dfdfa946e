/*
 * Finds names without regard to case through a hash table of indexes into the name list. The slot
 * count stays a power of two, which Start's mask needs, and at least twice the number of entries,
 * so that each probe loop meets an empty slot and ends. A default-built index has no slots until
 * the first Add, so lookups test for that before they probe.
 */
#include "dos/name_index.h"

#include "dos/text_case.h"

namespace kav {

NameIndex::NameIndex(std::vector<std::string> names) : names_(std::move(names)), removed_(names_.size(), false) {
  size_t size = 16;
  while (size < names_.size() * 2) size *= 2;
  slots_.assign(size, kEmpty);
  for (uint32_t i = 0; i < names_.size(); ++i) Insert(i);
}

size_t NameIndex::Start(const std::string& name) const {
  uint64_t hash = 14695981039346656037ULL;  // FNV-1a over the lowered bytes
  for (char c : name) {
    hash ^= static_cast<unsigned char>(AsciiLower(c));
    hash *= 1099511628211ULL;
  }
  return static_cast<size_t>(hash) & (slots_.size() - 1);
}

void NameIndex::Insert(uint32_t entry) {
  size_t slot = Start(names_[entry]);
  while (slots_[slot] != kEmpty) slot = (slot + 1) & (slots_.size() - 1);
  slots_[slot] = entry;
}

void NameIndex::Grow() {
  // Removed entries are put back too, since they still count toward the size: with 16 slots, the
  // ninth entry doubles the table to 32.
  slots_.assign(slots_.empty() ? 16 : slots_.size() * 2, kEmpty);
  for (uint32_t i = 0; i < names_.size(); ++i) Insert(i);
}

std::string NameIndex::Find(const std::string& wanted) const {
  if (slots_.empty()) return wanted;
  const std::string* best = nullptr;
  for (size_t slot = Start(wanted); slots_[slot] != kEmpty; slot = (slot + 1) & (slots_.size() - 1)) {
    const uint32_t entry = slots_[slot];
    if (removed_[entry] || !EqualIgnoringCase(names_[entry], wanted)) continue;
    // An exact match ends the search; otherwise the whole run is probed, so "readme" finds
    // "README" before "Readme" in whatever order they were added.
    if (names_[entry] == wanted) return wanted;
    if (best == nullptr || names_[entry] < *best) best = &names_[entry];
  }
  return best ? *best : wanted;
}

std::vector<std::string> NameIndex::Names() const {
  std::vector<std::string> names;
  for (size_t i = 0; i < names_.size(); ++i)
    if (!removed_[i]) names.push_back(names_[i]);
  return names;
}

bool NameIndex::Contains(const std::string& name) const {
  if (slots_.empty()) return false;
  for (size_t slot = Start(name); slots_[slot] != kEmpty; slot = (slot + 1) & (slots_.size() - 1))
    if (!removed_[slots_[slot]] && names_[slots_[slot]] == name) return true;
  return false;
}

void NameIndex::Add(const std::string& name) {
  if (Contains(name)) return;
  names_.push_back(name);
  removed_.push_back(false);
  if (names_.size() * 2 > slots_.size()) Grow();
  else Insert(static_cast<uint32_t>(names_.size() - 1));
}

void NameIndex::Remove(const std::string& name) {
  if (slots_.empty()) return;
  // Goes on past a match, because the constructor does not filter out duplicates.
  for (size_t slot = Start(name); slots_[slot] != kEmpty; slot = (slot + 1) & (slots_.size() - 1))
    if (!removed_[slots_[slot]] && names_[slots_[slot]] == name) removed_[slots_[slot]] = true;
}

}  // namespace kav
