// Where the board's path texts land on the host, found with the programs'
// ResolvePath: backslashes become slashes, a leading drive is replaced by
// its KAVREN.CFG map line, a relative path (or drive) starts at the board
// directory (the programs' working directory), and each component reuses an
// existing entry that differs only in case. The last component is matched
// against each directory's names as the builder knows them (read once, and
// the names it has handed out since), so placing thousands of new files in
// one directory reads it once. The builder writes only inside the board.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dos/drive_map.h"

namespace kav::mkboard {

// The absolute, normalised form of `dir`, without a trailing slash.
std::string AbsoluteBoardDir(const std::string& dir);

class BoardPlaces {
 public:
  // `map_lines` are the board's NAME=HOST-PATH lines; lines that map no
  // drive (COM ports, anything else) are ignored here.
  BoardPlaces(std::string board_dir, const std::vector<std::string>& map_lines);

  // The host path of `text`, or nothing when its drive is not mapped.
  std::optional<std::string> Resolve(const std::string& text) const;

  // The host path of `text`, which must lie inside the board; throws
  // kav::Failure naming `what` otherwise.
  std::string Place(const std::string& text, const std::string& what) const;

  // True when `text` resolves to a path inside the board.
  bool IsInside(const std::string& text) const;

 private:
  // The names of a directory as far as the builder knows them: those it held
  // when first looked at, and those handed out since (about to be created).
  struct KnownNames {
    std::set<std::string> exact;
    std::map<std::string, std::vector<std::string>> by_upper;  // the names alike without case
    void Add(const std::string& name);
  };
  std::string LookUp(const std::string& dir, const std::string& name) const;
  // Adds the components of `dir` (inside the board, just resolved and about
  // to be made) to the names of the directories already known.
  void NoteWalked(const std::string& dir) const;

  std::string board_dir_;
  DriveMap map_;
  mutable std::map<std::string, KnownNames> known_;
};

}  // namespace kav::mkboard
