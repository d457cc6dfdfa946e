// The host paths of a board's files in one run, formed from the settings
// (a configured directory, one backslash, a fixed name) and resolved through
// the drive map and the case-insensitive lookup. Each is resolved the first
// time the run uses it and kept for the rest of the run: a path is never
// looked up before the run needs it, since a DEL before its first use may
// still remove a name of another case that the lookup would have found.
//
// One value per run, used on the run's own thread; AreaList() alone keeps
// nothing and may be called from any thread.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/board_file_spot.h"
#include "common/settings.h"

namespace kav {

// The DOS path text of `name` in a configured directory: the directory,
// one backslash and the name, the directory's text unchecked (an empty one
// is the root).
std::string DosPathIn(const std::string& directory, const std::string& name);

// KAVREN.CFG in the working directory, looked up before any setting is
// known (no drive map).
std::string ConfigFilePath();

class BoardPaths {
 public:
  explicit BoardPaths(const Settings& settings);
  BoardPaths(const BoardPaths&) = delete;
  BoardPaths& operator=(const BoardPaths&) = delete;

  // The board's own files: TRIBBS.SYS in DropFileDir, MCONF.DAT, FAREA.DAT
  // and USERS.SUP in BbsDataDir.
  const BoardFileSpot& DropFile() const;
  const BoardFileSpot& ConferenceFile() const;
  const BoardFileSpot& AreaFile() const;
  const BoardFileSpot& UsersFile() const;

  // ScreenDir as the directory of the deletion step's patterns (with its
  // trailing slash), and a screen in it. A screen's name is looked up in
  // the directory resolved once.
  const std::string& ScreenDirectory() const;
  const std::string& ScreenFile(const std::string& name) const;

  // In the working directory: the two caches, the listing dir.txt and the
  // wait notice krwait.txt.
  const std::string& ConferenceCache() const;
  const std::string& AreaCache() const;
  const std::string& Listing() const;
  const std::string& WaitNotice() const;

  // The run has deleted every krwait.txt there (`every_name_gone`), so the
  // notice now gets the name as written; or a name that stands for it was
  // left, and the next WaitNotice() looks it up again.
  void NoteWaitNoticeDeleted(bool every_name_gone);

  // The host path of the list that an area's ListPath text names (its
  // trailing blanks are no part of it); nothing for a text of blanks. The
  // caller keeps it for the area.
  std::optional<std::string> AreaList(std::string_view list_path_text) const;

  const DriveMap& map() const { return map_; }

 private:
  const BoardFileSpot& Spot(std::optional<BoardFileSpot>& spot, const char* setting, const std::string& directory,
                            const char* name) const;
  const std::string& InWorkingDirectory(std::optional<std::string>& path, const char* name) const;

  const std::string drop_file_dir_, bbs_data_dir_, screen_dir_;
  const DriveMap map_;
  mutable std::optional<BoardFileSpot> drop_file_, conference_file_, area_file_, users_file_;
  mutable std::optional<std::string> screen_directory_, conference_cache_, area_cache_, listing_, wait_notice_;
  mutable std::map<std::string, std::string> screen_files_;
};

}  // namespace kav
