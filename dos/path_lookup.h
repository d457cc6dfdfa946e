// Turning a path text of the board (DOS form: backslashes, a drive letter,
// names in any case) into a path on this host.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dos/drive_map.h"
#include "dos/text_case.h"

namespace kav {

// The entry of `names` that stands for `wanted`: `wanted` itself when it is
// among them, else the first name in byte order equal to it without case,
// else `wanted` as written.
std::string MatchName(const std::vector<std::string>& names, const std::string& wanted);

// Resolves a DOS path text: every backslash becomes a slash; a leading drive
// is replaced by its mapped host directory (an unmapped drive stays as a
// relative component "C:", which names no existing directory); then each
// component is looked up in the directory that holds it: the exact name
// when one stat finds it, else through that directory's name index, read
// once per run (MatchName's rule).
std::string ResolvePath(std::string_view dos_path, const DriveMap& map);

// `dir` (a host path that ResolvePath gave) followed by the one component
// `name` looked up in it, as ResolvePath looks up a path's last component.
std::string ResolveIn(const std::string& dir, const std::string& name);

// The names `dir` holds ("" or "." is the working directory), "." and ".."
// left out, from the same index: read once per run, kept up to date with
// the run's own changes and read again when anyone else changed the
// directory. Nothing when the directory cannot be read.
std::optional<std::vector<std::string>> IndexedNames(const std::string& dir);

// Forgets every directory's index, as a new run starts without one (for
// tests, which play several runs in one process).
void ForgetNameIndexes();

}  // namespace kav
