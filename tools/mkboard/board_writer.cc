// WriteBoard: lays a Board out on disk, each file from its own small step.
#include "common/board_file_names.h"
#include "common/board_paths.h"
#include "dos/text_case.h"
#include "host/directory_creation.h"
#include "host/output_file.h"
#include "tools/mkboard/board.h"
#include "tools/mkboard/board_files.h"
#include "tools/mkboard/board_places.h"
#include "tools/mkboard/file_list_line.h"
#include "tools/mkboard/host_path_text.h"
#include "tools/mkboard/host_records.h"

namespace kav::mkboard {

namespace {

constexpr std::string_view kBoardVariable = "${BOARD}";

void Substitute(std::string& text, const std::string& board_dir) {
  // The search resumes after the inserted text, so a board directory whose own name contains the
  // variable is not expanded again and the loop ends.
  for (size_t at = text.find(kBoardVariable); at != std::string::npos;
       at = text.find(kBoardVariable, at + board_dir.size())) {
    text.replace(at, kBoardVariable.size(), board_dir);
  }
}

// A setting as a directory: a quoted item stands without its quotes.
std::string DirectoryOf(const std::string& item) {
  // Only the places on disk use the unquoted form; the configuration line keeps its quotes. A lone
  // quote is left alone by the size test.
  if (item.size() >= 2 && item.front() == '"' && item.back() == '"') {
    return item.substr(1, item.size() - 2);
  }
  return item;
}

// The host path of `name` in the directory that a setting names, formed as
// the programs form it: the directory, one backslash, the name. The board's
// files are written in capitals, as DOS names them.
std::string PlaceIn(const BoardPlaces& paths, const std::string& setting, const std::string& name) {
  // Place comes first because it throws for a path outside the board, so no directory is created
  // there.
  const std::string path = paths.Place(DosPathIn(DirectoryOf(setting), name), name);
  CreateDirectories(ParentPath(path));
  return path;
}

// Raw lines replace the setting items as a whole, never one by one, and the map lines follow in
// either case. The file goes straight into the board directory without BoardPlaces, so no drive
// mapping affects where it lands.
void WriteConfig(const Board& board, const std::string& board_dir) {
  std::vector<std::string> lines =
      board.raw_config_lines.empty() ? ConfigLines(board.settings) : board.raw_config_lines;
  lines.insert(lines.end(), board.map_lines.begin(), board.map_lines.end());
  WriteLines(JoinPath(board_dir, UpperCase(kConfigFileName)), lines);
}

void WriteDropFile(const Board& board, const BoardPlaces& paths) {
  const auto& lines = board.drop.lines;
  WriteLines(PlaceIn(paths, board.settings.drop_file_dir, kDropFileName),
             {lines.begin(), lines.end()});
}

// Conference and area records are written in the order of their statements, so that order fixes
// each record's position in its file. The user data is encoded with the counts of both lists.
void WriteHostFiles(const Board& board, const BoardPlaces& paths) {
  const std::string& data_dir = board.settings.bbs_data_dir;
  OutputFile conferences(PlaceIn(paths, data_dir, kConferenceFileName));
  for (const Conference& conference : board.conferences) {
    conferences.Write(EncodeConferenceRecord(conference));
  }
  conferences.Close();
  OutputFile areas(PlaceIn(paths, data_dir, kAreaFileName));
  for (const Area& area : board.areas) areas.Write(EncodeAreaRecord(area));
  areas.Close();
  WriteWholeFile(PlaceIn(paths, data_dir, UpperCase(kUsersFileName)),
                 EncodeUsersSup(board.users, board.conferences.size(), board.areas.size()));
}

void WriteAreaList(const Area& area, const BoardPlaces& paths) {
  const std::string path = paths.Place(area.list, "the file list of area " + area.name);
  CreateDirectories(ParentPath(path));
  std::vector<std::string> lines;
  if (area.list_header) lines = ListHeaderLines(area.name);
  // The header has to be in place first, as the entries are appended after it.
  lines.insert(lines.end(), area.list_lines.begin(), area.list_lines.end());
  WriteLines(path, lines);
}

// The area's directory is made whenever it lies inside the board; it must
// when it is to hold files. An unmapped path without files is left as a
// directory that does not exist.
void WriteAreaDirectory(const Area& area, const BoardPlaces& paths) {
  if (area.dir_files.empty()) {
    // IsInside is true only when Resolve yields a path, so the optional can be dereferenced.
    if (paths.IsInside(area.path)) CreateDirectories(*paths.Resolve(area.path));
    return;
  }
  // With files to hold, a path that is unmapped or outside the board is an error thrown by Place,
  // not skipped as above.
  CreateDirectories(paths.Place(area.path, "the directory of area " + area.name));
  for (const DirFile& file : area.dir_files) {
    WriteSizedFile(PlaceIn(paths, area.path, file.name), file.size);
  }
}

void WriteEmptyFile(const std::string& text, const BoardPlaces& paths) {
  const std::string path = paths.Place(text, "an empty file");
  CreateDirectories(ParentPath(path));
  WriteWholeFile(path, "");
}

}  // namespace

// The outer loop makes the lines follow the order of kConfigItems, whatever the order of
// kSettingItems. An item without a matching setting gives no line.
std::vector<std::string> ConfigLines(const SettingTexts& settings) {
  std::vector<std::string> lines;
  for (const ConfigItem& config : kConfigItems)
    for (const SettingItem& item : kSettingItems)
      if (std::string_view(item.item) == config.name) lines.push_back(settings.*item.member);
  return lines;
}

// Works on its own copy, so the caller's description keeps the variable and can be written again
// to another directory.
Board SubstituteBoardDir(Board board, const std::string& board_dir) {
  auto all = [&](std::vector<std::string>& texts) {
    for (std::string& text : texts) Substitute(text, board_dir);
  };
  for (const SettingItem& item : kSettingItems) Substitute(board.settings.*item.member, board_dir);
  all(board.raw_config_lines);
  all(board.map_lines);
  all(board.empty_files);
  for (std::string& line : board.drop.lines) Substitute(line, board_dir);
  for (Conference& conference : board.conferences) {
    Substitute(conference.name, board_dir);
    Substitute(conference.network, board_dir);
  }
  for (Area& area : board.areas) {
    for (std::string* text : {&area.name, &area.path, &area.list}) Substitute(*text, board_dir);
    all(area.list_lines);
    for (DirFile& file : area.dir_files) Substitute(file.name, board_dir);
  }
  return board;
}

void WriteBoard(const Board& description, const std::string& dir) {
  // The order matters: the directory must be absolute before it is substituted into the texts, and
  // BoardPlaces must be built from the substituted map lines, or drives would point at the
  // unexpanded variable.
  const std::string board_dir = AbsoluteBoardDir(dir);
  CreateDirectories(board_dir);
  const Board board = SubstituteBoardDir(description, board_dir);
  const BoardPlaces paths(board_dir, board.map_lines);
  WriteConfig(board, board_dir);
  WriteDropFile(board, paths);
  WriteHostFiles(board, paths);
  CreateDirectories(paths.Place(DirectoryOf(board.settings.screen_dir), "the screen directory"));
  for (const Area& area : board.areas) {
    // An area without entries gets a list file only when write_list is set, so a description can
    // leave the list missing on purpose. Its directory is handled separately either way.
    if (!area.list_lines.empty() || area.write_list) WriteAreaList(area, paths);
    WriteAreaDirectory(area, paths);
  }
  for (const std::string& file : board.empty_files) WriteEmptyFile(file, paths);
}

}  // namespace kav::mkboard
