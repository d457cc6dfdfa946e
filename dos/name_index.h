// The names of one directory, indexed for the case-insensitive lookup: the
// entry that stands for a wanted name is found in constant time, however many
// names the directory holds, in a few bytes per name beyond the names
// themselves. Kept up to date with what the run itself creates and removes
// there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kav {

class NameIndex {
 public:
  NameIndex() = default;
  explicit NameIndex(std::vector<std::string> names);

  // `wanted` itself when it is among the names, else the first name in byte
  // order equal to it without case, else `wanted` as written.
  std::string Find(const std::string& wanted) const;

  // The names there now, in the order they were added.
  std::vector<std::string> Names() const;

  void Add(const std::string& name);
  void Remove(const std::string& name);

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;

  bool Contains(const std::string& name) const;
  // The slot where the probe for `name` starts.
  size_t Start(const std::string& name) const;
  void Insert(uint32_t entry);
  void Grow();

  // Every name added, in the order added; a removed one stays in the table
  // (so that no probe sequence breaks) with its mark set.
  std::vector<std::string> names_;
  std::vector<bool> removed_;
  // Open addressing with linear probes: each slot holds an index into
  // names_, or kEmpty. Names equal without case hash alike, so they lie in
  // one run of slots from where their probe starts.
  std::vector<uint32_t> slots_;
};

}  // namespace kav
