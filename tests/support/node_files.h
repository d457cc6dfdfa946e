// The lines of a node's two small text files, for the boards that run the
// built programs: KAVREN.CFG's eleven items (a local logon gets lists,
// nothing is a mail run) and the drop file TRIBBS.SYS of user 1.
#pragma once

#include <string>
#include <vector>

namespace kav::test {

inline std::vector<std::string> ConfigItems(const std::string& drop, const std::string& data,
                                            const std::string& screens) {
  return {drop, data, screens, "2400", "YES", "5", "FILE AREAS", "MESSAGE AREAS", "YES", "NO", "100"};
}

// TRIBBS.SYS: user 1 named `user` at `level`, on `port` at `rate`.
inline std::vector<std::string> CallerLines(const std::string& user, const std::string& level,
                                            const std::string& port, const std::string& rate) {
  std::vector<std::string> lines = {"1", user, "PASSWORD", level};
  while (lines.size() < 11) lines.push_back("");
  lines.push_back(port);
  lines.push_back(rate);
  return lines;
}

}  // namespace kav::test
