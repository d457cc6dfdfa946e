// Joining a host directory and a name into a host path.
#pragma once

#include <string>

namespace kav {

// `dir` and `name` with one slash between them (none added after a slash
// `dir` ends with); an empty `dir` gives `name` alone.
std::string JoinHostPath(const std::string& dir, const std::string& name);

}  // namespace kav
