// A board on which any run leaves a mark, for the tests that show a run
// touched nothing: a remote caller whose wait notice reaches modem.out, the
// previous caller's screens, level lists and a sysop's own MsgNotes.txt in
// ScreenDir, both caches and an area with its file list.
#pragma once

#include <string>

#include "support/board_with_caches.h"
#include "support/temp_dir.h"
#include "tools/mkboard/board.h"
#include "tools/mkboard/file_list_line.h"

namespace kav::test {

inline mkboard::Board BusyBoard() {
  mkboard::Board board;
  board.drop.lines[mkboard::DropFile::kComPort] = "2";
  board.drop.lines[mkboard::DropFile::kConnectRate] = "28800";
  board.map_lines.push_back("COM2:=${BOARD}/modem.out");
  board.empty_files.push_back("${BOARD}/modem.out");
  board.conferences.push_back({"Main Board", "", 0, 0, 0, 0, 12});
  mkboard::Area area;
  area.name = "Utilities";
  area.path = "${BOARD}\\FILES\\UTIL";
  area.list = "${BOARD}\\FILES\\UTIL.LST";
  area.list_lines = {mkboard::FormatListLine({"UTIL.ZIP", 123456, "05-17-96", "Utilities"})};
  board.areas.push_back(area);
  board.users.push_back({1, {{1, 1}}, {{1, 1}}});
  return board;
}

// Writes BusyBoard() into `dir` with its caches and earlier screens.
inline void WriteBusyBoard(const std::string& dir) {
  WriteBoardWithCaches(BusyBoard(), {{123456, 1}}, dir);
  for (const char* name : {"msgall.ans", "dirsall.ans", "msg10.ans", "dirs10.ans", "MsgNotes.txt"})
    WriteFile(dir + "/SCREENS/" + name, std::string("earlier ") + name);
}

}  // namespace kav::test
