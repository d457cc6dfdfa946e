// A small board for the update run's tests, its records encoded by the board
// builder: KAVREN.CFG with drive C: mapped to the board's C/ directory,
// MCONF.DAT and FAREA.DAT in C/TRIBBS, file lists and area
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
#include "tools/mkboard/board.h"

namespace kav::test {

class UpdateBoard {
 public:
  UpdateBoard();

  const std::string& dir() const { return temp_.path(); }
  // The host path of `relative` (slashes) inside the board.
  std::string operator/(std::string_view relative) const { return temp_ / relative; }

  void WriteConfig(const std::string& cd_dir_listing = "YES", const std::string& data_dir = "C:\\TRIBBS");
  // MCONF.DAT and FAREA.DAT in C/TRIBBS; an area's path and list are DOS
  // paths as stored (e.g. "C:\\LISTS\\A1.LST"), placed by Put() when a test
  // wants them.
  void WriteConferences(const std::vector<mkboard::Conference>& conferences);
  void WriteAreas(const std::vector<mkboard::Area>& areas);
  // Writes `content` at `relative`, making its directories.
  void Put(const std::string& relative, std::string_view content);

  std::string Cache(const char* name) const { return ReadFile(temp_ / name); }
  // Runs the built kavren with `word` in the board, `input` on its keyboard.
  ProgramResult Run(const std::string& word, const std::string& input = "") const;

 private:
  TempDir temp_;
};

}  // namespace kav::test

namespace kav {
// How a failed comparison of counts shows them.
inline void PrintTo(const AreaCounts& counts, std::ostream* out) {
  *out << "{files " << counts.files << ", bytes " << counts.bytes << "}";
}
}  // namespace kav
