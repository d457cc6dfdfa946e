// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kav::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

// Whole-file helpers for fixtures: raw bytes in and out.
void WriteFile(const std::string& path, std::string_view bytes);
std::string ReadFile(const std::string& path);  // "" when missing
bool Exists(const std::string& path);
void MakeDir(const std::string& path);
// The names of the entries in `dir`, sorted; empty when it does not exist.
std::vector<std::string> EntryNames(const std::string& dir);

// The names in `dir` that a run's temporary files take.
std::vector<std::string> TemporariesIn(const std::string& dir);

}  // namespace kav::test
