#include "tools/mkboard/board_paths.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "host/directory_names.h"
#include "host/failure.h"
#include "host/text_case.h"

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
}

std::optional<fs::path> BoardPaths::Resolve(const std::string& text) const {
  std::string path = text;
  std::replace(path.begin(), path.end(), '\\', '/');
  fs::path resolved;
  if (IsDrive(path)) {
    const std::optional<std::string> drive = map_.Drive(path[0]);
    if (!drive) return std::nullopt;
    const fs::path target = *drive;
    resolved = (target.is_absolute() ? target : board_dir_ / target) /
               fs::path(path.substr(2)).relative_path();
  } else {
    resolved = fs::path(path).is_absolute() ? fs::path(path) : board_dir_ / path;
  }
  resolved = resolved.lexically_normal();
  if (!IsWithin(resolved, board_dir_)) return resolved;
  // Inside the board: walk the components as the programs' lookup does.
  fs::path walked = board_dir_;
  for (const fs::path& component : resolved.lexically_relative(board_dir_)) {
    if (component.empty() || component == ".") continue;
    walked /= LookUp(walked, component.string());
  }
  return walked;
}

// The entry of `dir` for `name`: the exact name when it exists, else the
// first entry in byte order equal to it without case, else `name` itself.
std::string BoardPaths::LookUp(const fs::path& dir, const std::string& name) const {
  auto [known, fresh] = known_.try_emplace(dir);
  KnownNames& names = known->second;
  if (fresh) {
    for (std::string& entry : DirectoryNames(dir.string()).value_or(std::vector<std::string>{})) {
      auto [first, added] = names.by_upper.try_emplace(kav::UpperCase(entry), entry);
      if (!added && entry < first->second) first->second = entry;
      names.exact.insert(std::move(entry));
    }
  }
  if (names.exact.count(name) != 0) return name;
  const auto [first, added] = names.by_upper.try_emplace(kav::UpperCase(name), name);
  if (added) names.exact.insert(name);
  return first->second;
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
