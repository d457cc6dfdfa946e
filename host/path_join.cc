/*
 * Joins by plain concatenation; neither part is normalised or checked.
 */
#include "host/path_join.h"

namespace kav {

std::string JoinHostPath(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

}  // namespace kav
