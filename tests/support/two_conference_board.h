// A board of two conferences, the second for members only, and one file
// area for each name given, each area's list holding one file; the caller is
// user 1 of USERS.SUP, a member of conference 2 and granted area 2.
#pragma once

#include <string>
#include <vector>

#include "tools/mkboard/board.h"
#include "tools/mkboard/file_list_line.h"

namespace kav::test {

inline mkboard::Board TwoConferenceBoard(const std::vector<std::string>& area_names) {
  mkboard::Board board;
  board.conferences = {{"Main Board", "", 0, 0, 0, 0, 12}, {"Members", "", 0, 0, 1, 0, 3}};
  for (const std::string& name : area_names) {
    mkboard::Area& area = board.areas.emplace_back();
    area.name = name;
    area.path = "${BOARD}\\FILES\\" + name;
    area.list = "${BOARD}\\FILES\\" + name + ".LST";
    area.list_lines = {mkboard::FormatListLine({"A.ZIP", 1000, "05-17-96", "a file"})};
  }
  board.users.push_back({1, {{2, 1}}, {{2, 1}}});
  return board;
}

}  // namespace kav::test
