// KAVREN.CFG: eleven items in file order, read by both programs at the
// start of every run, then the drive and device map lines after them.
#pragma once

#include <string>

#include "common/board_file_names.h"
#include "dos/drive_map.h"
#include "dos/text_case.h"
#include "host/console.h"
#include "host/text_input.h"

namespace kav {

struct Settings {
  std::string drop_file_dir;       // 1
  std::string bbs_data_dir;        // 2
  std::string screen_dir;          // 3
  float min_baud = 0;              // 4
  std::string local_logon;         // 5
  float mail_run_level = 0;        // 6
  std::string file_list_title;     // 7
  std::string message_list_title;  // 8
  std::string cd_dir_listing;      // 9
  std::string show_locked_areas;   // 10, in capitals
  float full_access_level = 0;     // 11
  DriveMap map;
};

// Prints "READING KAVREN.CFG..." and reads the settings from the host file
// `path`. Throws Failure when it is missing, starts with a UTF-8 byte-order
// mark, holds fewer than 11 items or an item or line longer than 1 MiB.
// Warns about nothing: the runs warn about the items they use.
Settings LoadSettings(Console& console, const std::string& path);

// The same from the working directory's KAVREN.CFG.
Settings LoadSettings(Console& console);

// The reason a KAVREN.CFG with a UTF-8 byte-order mark is refused: the
// item read would take its three bytes into DropFileDir.
inline constexpr const char* kByteOrderMarkReason = "starts with a UTF-8 byte-order mark; remove it";

// True when the input's first bytes are a UTF-8 byte-order mark. Consumes
// nothing.
bool StartsWithByteOrderMark(TextInput& input);

// Appends one blank to each list title of odd length, so the title centres
// exactly between the shades.
void ExtendTitles(Settings& settings);

}  // namespace kav
