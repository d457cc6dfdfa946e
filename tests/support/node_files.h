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
  mkboard::SettingTexts settings;
  settings.drop_file_dir = drop;
  settings.bbs_data_dir = data;
  settings.screen_dir = screens;
  settings.mail_run_level = "5";
  settings.file_list_title = "FILE AREAS";
  settings.message_list_title = "MESSAGE AREAS";
  settings.show_locked_areas = "NO";
  settings.full_access_level = "100";
  return mkboard::ConfigLines(settings);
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
