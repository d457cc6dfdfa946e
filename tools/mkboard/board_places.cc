#include "tools/mkboard/board_places.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "dos/path_lookup.h"
#include "dos/path_text.h"
#include "dos/text_case.h"
#include "host/directory_names.h"
#include "host/failure.h"
#include "host/working_directory.h"
#include "tools/mkboard/host_path_text.h"

namespace kav::mkboard {

std::string AbsoluteBoardDir(const std::string& dir) {
  if (dir.empty()) throw SystemFailure("cannot find directory", dir, EINVAL);
  std::string path = dir;
  if (!IsAbsolute(dir)) {
    try {
      path = JoinPath(CurrentDirectory(), dir);
    } catch (const Failure& failure) {
      throw Failure("cannot find directory", dir, failure.detail());
    }
  }
  path = NormalPath(path);
  if (path.back() == '/' && path != "/") path = ParentPath(path);
  return path;
}

BoardPlaces::BoardPlaces(std::string board_dir, const std::vector<std::string>& map_lines)
    : board_dir_(std::move(board_dir)) {
  for (const std::string& line : map_lines) map_.AddLine(line);
  // The programs run in the board directory: a relative drive starts there.
  for (auto& [letter, target] : map_.drives) {
    if (!IsAbsolute(target)) target = JoinPath(board_dir_, target);
  }
}

std::optional<std::string> BoardPlaces::Resolve(const std::string& text) const {
  std::string path = text;
  std::replace(path.begin(), path.end(), '\\', '/');
  if (StartsWithDrive(path) && !map_.Drive(path[0])) return std::nullopt;
  if (!StartsWithDrive(path) && !IsAbsolute(path)) path = board_dir_ + "/" + path;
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
  const std::string dir = NormalPath(resolved);
  if (name.empty() || name == "." || name == ".." || !IsWithin(JoinPath(dir, name), board_dir_)) {
    return NormalPath(JoinPath(dir, name));
  }
  NoteWalked(dir);
  return JoinPath(dir, LookUp(dir, name));
}

void BoardPlaces::NoteWalked(const std::string& dir) const {
  std::string parent = board_dir_;
  for (const std::string& component : RelativeNames(dir, board_dir_)) {
    if (component.empty() || component == ".") continue;
    const auto known = known_.find(parent);
    if (known != known_.end()) known->second.Add(component);
    parent = JoinPath(parent, component);
  }
}

void BoardPlaces::KnownNames::Add(const std::string& name) {
  if (exact.insert(name).second) by_upper[kav::UpperCase(name)].push_back(name);
}

// The entry of `dir` for `name`, chosen by the programs' MatchName among the
// names that differ from it only in case.
std::string BoardPlaces::LookUp(const std::string& dir, const std::string& name) const {
  auto [known, fresh] = known_.try_emplace(dir);
  KnownNames& names = known->second;
  if (fresh) {
    for (const std::string& entry : DirectoryNames(dir).value_or(std::vector<std::string>{})) {
      names.Add(entry);
    }
  }
  const auto alike = names.by_upper.find(kav::UpperCase(name));
  const std::string entry = alike == names.by_upper.end() ? name : MatchName(alike->second, name);
  names.Add(entry);
  return entry;
}

bool BoardPlaces::IsInside(const std::string& text) const {
  const std::optional<std::string> path = Resolve(text);
  return path && IsWithin(*path, board_dir_);
}

std::string BoardPlaces::Place(const std::string& text, const std::string& what) const {
  const std::optional<std::string> path = Resolve(text);
  if (!path) throw Failure("cannot place " + what, text, "its drive is not mapped");
  if (!IsWithin(*path, board_dir_)) {
    throw Failure(
        "cannot place " + what, text,
        "it resolves to " + *path + ", outside the board " + board_dir_);
  }
  return *path;
}

}  // namespace kav::mkboard
