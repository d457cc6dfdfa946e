#include "tools/mkboard/board_paths.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "dos/path_lookup.h"
#include "dos/text_case.h"
#include "host/directory_names.h"
#include "host/failure.h"

namespace kav::mkboard {

namespace fs = std::filesystem;

namespace {

bool IsDrive(const std::string& text) {
  return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

bool IsWithin(const fs::path& path, const fs::path& dir) {
  const fs::path relative = path.lexically_relative(dir);
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

fs::path AbsoluteBoardDir(const std::string& dir) {
  std::error_code error;
  fs::path path = fs::absolute(dir, error).lexically_normal();
  if (error) throw Failure("cannot find directory", dir, error.message());
  if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) {
    path = path.parent_path();
  }
  return path;
}

BoardPaths::BoardPaths(fs::path board_dir, const std::vector<std::string>& map_lines)
    : board_dir_(std::move(board_dir)) {
  for (const std::string& line : map_lines) map_.AddLine(line);
  // The programs run in the board directory: a relative drive starts there.
  for (auto& [letter, target] : map_.drives) {
    if (!fs::path(target).is_absolute()) target = (board_dir_ / target).string();
  }
}

std::optional<fs::path> BoardPaths::Resolve(const std::string& text) const {
  std::string path = text;
  std::replace(path.begin(), path.end(), '\\', '/');
  if (IsDrive(path) && !map_.Drive(path[0])) return std::nullopt;
  if (!IsDrive(path) && !fs::path(path).is_absolute()) path = board_dir_.string() + "/" + path;
  // The directory part is resolved by the programs' own lookup, which reads
  // the disk as it is; the last name is looked up in the directory's names
  // as the builder knows them, so a new file costs no new read.
  const size_t slash = path.find_last_of('/');
  const size_t cut = slash != std::string::npos ? slash + 1 : 2;  // "C:NAME" has no slash
  const std::string name = path.substr(cut);
  std::string resolved = ResolvePath(path.substr(0, cut), map_);
  resolved.erase(std::unique(resolved.begin(), resolved.end(), [](char a, char b) { return a == '/' && b == '/'; }),
                 resolved.end());
  if (resolved.size() > 1 && resolved.back() == '/') resolved.pop_back();
  const fs::path dir = fs::path(resolved).lexically_normal();
  if (name.empty() || name == "." || name == ".." || !IsWithin(dir / name, board_dir_)) {
    return (dir / name).lexically_normal();
  }
  NoteWalked(dir);
  return dir / LookUp(dir, name);
}

void BoardPaths::NoteWalked(const fs::path& dir) const {
  fs::path parent = board_dir_;
  for (const fs::path& component : dir.lexically_relative(board_dir_)) {
    if (component.empty() || component == ".") continue;
    const auto known = known_.find(parent);
    if (known != known_.end()) known->second.Add(component.string());
    parent /= component;
  }
}

void BoardPaths::KnownNames::Add(const std::string& name) {
  if (exact.insert(name).second) by_upper[kav::UpperCase(name)].push_back(name);
}

// The entry of `dir` for `name`, chosen by the programs' MatchName among the
// names that differ from it only in case.
std::string BoardPaths::LookUp(const fs::path& dir, const std::string& name) const {
  auto [known, fresh] = known_.try_emplace(dir);
  KnownNames& names = known->second;
  if (fresh) {
    for (const std::string& entry : DirectoryNames(dir.string()).value_or(std::vector<std::string>{})) {
      names.Add(entry);
    }
  }
  const auto alike = names.by_upper.find(kav::UpperCase(name));
  const std::string entry = alike == names.by_upper.end() ? name : MatchName(alike->second, name);
  names.Add(entry);
  return entry;
}

bool BoardPaths::IsInside(const std::string& text) const {
  const std::optional<fs::path> path = Resolve(text);
  return path && IsWithin(*path, board_dir_);
}

fs::path BoardPaths::Place(const std::string& text, const std::string& what) const {
  const std::optional<fs::path> path = Resolve(text);
  if (!path) throw Failure("cannot place " + what, text, "its drive is not mapped");
  if (!IsWithin(*path, board_dir_)) {
    throw Failure(
        "cannot place " + what, text,
        "it resolves to " + path->string() + ", outside the board " + board_dir_.string());
  }
  return *path;
}

}  // namespace kav::mkboard
