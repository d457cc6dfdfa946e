// The lines of a node's two small text files, for the boards that run the
// built programs: KAVREN.CFG's eleven items (a local logon gets lists,
// nothing is a mail run) and the drop file TRIBBS.SYS of user 1.
#pragma once

#include <string>
#include <vector>

#include "tools/mkboard/board.h"

namespace kav::test {

inline std::vector<std::string> ConfigItems(const std::string& drop, const std::string& data,
                                            const std::string& screens) {
  return {drop, data, screens, "2400", "YES", "5", "FILE AREAS", "MESSAGE AREAS", "YES", "NO", "100"};
}

// TRIBBS.SYS: user 1 named `user` at `level`, on `port` at `rate`; the
// lines the programs do not read as the board builder's drop file has them.
inline std::vector<std::string> CallerLines(const std::string& user, const std::string& level,
                                            const std::string& port, const std::string& rate) {
  using mkboard::DropFile;
  DropFile drop;
  drop.lines[DropFile::kUserRecordNumber] = "1";
  drop.lines[DropFile::kUserName] = user;
  drop.lines[DropFile::kSecurityLevel] = level;
  drop.lines[DropFile::kComPort] = port;
  drop.lines[DropFile::kConnectRate] = rate;
  return {drop.lines.begin(), drop.lines.end()};
}

}  // namespace kav::test
