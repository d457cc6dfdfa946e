// A description of a whole test board in memory, and the writer that lays it
// out on disk: KAVREN.CFG with its drive map, TRIBBS.SYS, MCONF.DAT,
// FAREA.DAT, USERS.SUP, the area file lists and the files in the area
// directories. Tests build a Board in code; mkboard builds one from a text
// description (board_description.h).
//
// Every text of a Board may contain ${BOARD}; WriteBoard replaces it by the
// absolute output directory before anything is written, so a drive map line
// such as "C:=${BOARD}/C" points at the board wherever it is written.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/config_items.h"

namespace kav::mkboard {

// The eleven items of KAVREN.CFG, each written verbatim as one line. Numbers
// are texts too, so a test can write "2400 ASK" or a quoted title. The three
// directories also say where WriteBoard places the drop file, the host files
// and the (empty) screen directory.
struct SettingTexts {
  std::string drop_file_dir = "${BOARD}";
  std::string bbs_data_dir = "${BOARD}";
  std::string screen_dir = "${BOARD}/SCREENS";
  std::string min_baud = "2400";
  std::string local_logon = "YES";
  std::string mail_run_level = "250";
  std::string file_list_title = "File Areas";
  std::string message_list_title = "Message Conferences";
  std::string cd_dir_listing = "YES";
  std::string show_locked_areas = "YES";
  std::string full_access_level = "50";
};

// The word a board description uses for each item and the text it sets,
// by the item's name in kConfigItems, which gives the file order.
struct SettingItem {
  const char* item;
  const char* word;
  std::string SettingTexts::*member;
};
inline constexpr std::array<SettingItem, 11> kSettingItems = {{
    {"DropFileDir", "dropdir", &SettingTexts::drop_file_dir},
    {"BbsDataDir", "datadir", &SettingTexts::bbs_data_dir},
    {"ScreenDir", "screendir", &SettingTexts::screen_dir},
    {"MinBaud", "minbaud", &SettingTexts::min_baud},
    {"LocalLogon", "locallogon", &SettingTexts::local_logon},
    {"MailRunLevel", "mailrun", &SettingTexts::mail_run_level},
    {"FileListTitle", "filetitle", &SettingTexts::file_list_title},
    {"MessageListTitle", "msgtitle", &SettingTexts::message_list_title},
    {"CdDirListing", "cddirlisting", &SettingTexts::cd_dir_listing},
    {"ShowLockedAreas", "showlocked", &SettingTexts::show_locked_areas},
    {"FullAccessLevel", "fullaccess", &SettingTexts::full_access_level},
}};

// Every item of KAVREN.CFG has one text here.
consteval bool SettingItemsCoverConfig() {
  for (const ConfigItem& config : kConfigItems) {
    int found = 0;
    for (const SettingItem& item : kSettingItems) found += std::string_view(item.item) == config.name;
    if (found != 1) return false;
  }
  return true;
}
static_assert(SettingItemsCoverConfig());

// The eleven lines of KAVREN.CFG that `settings` writes, in file order.
std::vector<std::string> ConfigLines(const SettingTexts& settings);

// TRIBBS.SYS: 19 lines, each written verbatim with CR LF. The defaults make
// a plausible caller at the local console (connect rate 0), so a board left
// at its defaults never sends anything to a serial port. The named indexes
// are the lines the programs read (line n is lines[n - 1]).
struct DropFile {
  static constexpr size_t kUserRecordNumber = 0;
  static constexpr size_t kUserName = 1;
  static constexpr size_t kSecurityLevel = 3;
  static constexpr size_t kComPort = 11;
  static constexpr size_t kConnectRate = 12;
  static constexpr size_t kLineCount = 19;
  std::array<std::string, kLineCount> lines = {
      "1",             // user record number
      "Jane Caller",   // user name
      "SECRET",        // password
      "20",            // security level
      "Y",             // expert mode
      "Y",             // ANSI graphics
      "60",            // minutes left
      "555-0100",      // phone number
      "Anytown, USA",  // city
      "01-01-70",      // birth date
      "1",             // node number
      "0",             // COM port (none: local)
      "0",             // connect rate (local logon)
      "38400",         // port rate
      "Y",             // RTS/CTS flow control
      "Y",             // error-correcting connection
      "Demo Board",    // board name
      "Sam Sysop",     // sysop name
      "Jane",          // alias
  };
};

// One message conference, record n of MCONF.DAT for the n-th element. The
// flags are 16-bit words: 0 is clear, any other value is written as given.
//
// Every member of Conference and Area has a default, so a test names only
// the fields it sets: {.name = "GENERAL", .min_level = 10}.
struct Conference {
  std::string name = {};
  std::string network = {};  // written even for a local conference
  int16_t min_level = 0;
  uint16_t is_networked = 0;
  uint16_t needs_membership = 0;
  uint16_t aliases_allowed = 0;
  int32_t high_message = 0;
};

// A file of an area directory, created with this size (sparse, zero bytes).
struct DirFile {
  std::string name;
  int64_t size = 0;
};

// One file area, record n of FAREA.DAT for the n-th element. `path` and
// `list` are stored in the record as given (DOS paths, reached through the
// drive map) and are also where WriteBoard places the directory and the list.
struct Area {
  std::string name = {};
  std::string path = {};
  std::string list = {};
  int16_t min_level = 0;
  uint16_t needs_membership = 0;
  uint16_t is_cd_rom = 0;
  // Lines of the file list without their CR LF, in order: entries made by
  // FormatListLine (file_list_line.h) or any raw text. The list is written
  // only when `list_lines` is not empty or `write_list` is set.
  std::vector<std::string> list_lines = {};
  bool list_header = true;  // begin the list with a TriBBS-like header
  bool write_list = false;  // write the list even when it has no lines
  std::vector<DirFile> dir_files = {};
};

// One user's words in USERS.SUP: conference and area numbers count from 1.
struct FlagWord {
  int number = 0;
  uint16_t value = 1;
};
struct User {
  int record_number = 0;
  std::vector<FlagWord> memberships;  // second word of a conference's five
  std::vector<FlagWord> grants;       // the area's word
};

struct Board {
  SettingTexts settings;
  // When not empty, these lines replace the eleven items in KAVREN.CFG
  // (files are still placed by `settings`), so a test can write shifted or
  // quoted items.
  std::vector<std::string> raw_config_lines;
  // NAME=HOST-PATH lines written after the items, e.g. "C:=${BOARD}/C".
  std::vector<std::string> map_lines;
  DropFile drop;
  std::vector<Conference> conferences;
  std::vector<Area> areas;
  std::vector<User> users;
  std::vector<std::string> empty_files;  // created empty, e.g. a COM target
};

// Writes `board` into `dir` (created when missing; existing files that the
// board names are replaced, others are left alone). Paths in the board are
// resolved through its drive map; a file or directory that would land
// outside `dir` is refused. Throws kav::Failure naming the path and cause.
void WriteBoard(const Board& board, const std::string& dir);

// `board` with every ${BOARD} replaced by `board_dir`.
Board SubstituteBoardDir(Board board, const std::string& board_dir);

}  // namespace kav::mkboard
