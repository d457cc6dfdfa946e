// Where one of the board's own files (TRIBBS.SYS, MCONF.DAT, FAREA.DAT,
// USERS.SUP) is looked for, and what a run does when it is not there. The
// programs never create or write these files: a missing one reads as
// empty, as it always has, and a warning names it and where it was looked
// for. A missing directory stays the failure it always was.
#pragma once

#include <string>

#include "host/record_file.h"

namespace kav {

struct BoardFileSpot {
  std::string name;       // "MCONF.DAT", as the board writes it
  std::string setting;    // "BbsDataDir": the item that names its directory
  std::string directory;  // that item's text
  std::string host_path;  // the path resolved on this host
};

// True when the file is to be opened and read: it is there, or its directory
// is missing too, so that opening it fails as it always has. False, after a
// warning, when the file is missing from a directory that exists: the run
// reads it as empty and opens nothing.
bool BoardFileToRead(const BoardFileSpot& spot);

// How a board record file that is there is opened: read-only, never
// created.
inline constexpr RecordFile::Mode kBoardFileMode = RecordFile::Mode::kReadExisting;

}  // namespace kav
