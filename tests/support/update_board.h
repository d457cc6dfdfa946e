// A small board for the update run's tests, written byte by byte from the
// record layout: KAVREN.CFG with drive C: mapped to the board's C/
// directory, MCONF.DAT and FAREA.DAT in C/TRIBBS, file lists and area
// directories wherever a test puts them. The caches lie in the board's own
// directory, which is the working directory of every run.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/area_counts.h"
#include "support/in_directory.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"

namespace kav::test {

struct BoardConference {
  std::string name;
  std::string network;
};

struct BoardArea {
  std::string name;
  std::string list;  // ListPath as stored, e.g. "C:\\LISTS\\A1.LST"
  std::string path;  // AreaPath as stored
  bool cd_rom = false;
};

class UpdateBoard {
 public:
  UpdateBoard();

  const std::string& dir() const { return temp_.path(); }
  // The host path of `relative` (slashes) inside the board.
  std::string operator/(std::string_view relative) const { return temp_ / relative; }

  void WriteConfig(const std::string& cd_dir_listing = "YES", const std::string& data_dir = "C:\\TRIBBS");
  void WriteConferences(const std::vector<BoardConference>& conferences);
  void WriteAreas(const std::vector<BoardArea>& areas);
  // Writes `content` at `relative`, making its directories.
  void Put(const std::string& relative, std::string_view content);

  std::string Cache(const char* name) const { return ReadFile(temp_ / name); }
  // Runs the built kavren with `word` in the board, `input` on its keyboard.
  ProgramResult Run(const std::string& word, const std::string& input = "") const;

 private:
  TempDir temp_;
};

// A file list entry with its columns in place: the name in 1-14, the size
// text right-aligned in 15-22, two blanks, the date text from column 25,
// then a blank and the description when there is one.
std::string ListLine(std::string name, const std::string& size, const std::string& date,
                     const std::string& description = "");


}  // namespace kav::test

namespace kav {
// How a failed comparison of counts shows them.
inline void PrintTo(const AreaCounts& counts, std::ostream* out) {
  *out << "{files " << counts.files << ", bytes " << counts.bytes << "}";
}
}  // namespace kav
