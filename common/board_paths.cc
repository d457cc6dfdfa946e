#include "common/board_paths.h"

#include "common/board_file_names.h"
#include "common/file_list_count.h"
#include "dos/path_lookup.h"
#include "dos/text_case.h"

namespace kav {

std::string DosPathIn(const std::string& directory, const std::string& name) { return directory + "\\" + name; }

std::string ConfigFilePath() { return ResolvePath(kConfigFileName, DriveMap{}); }

BoardPaths::BoardPaths(const Settings& settings)
    : drop_file_dir_(settings.drop_file_dir),
      bbs_data_dir_(settings.bbs_data_dir),
      screen_dir_(settings.screen_dir),
      map_(settings.map) {}

const BoardFileSpot& BoardPaths::Spot(std::optional<BoardFileSpot>& spot, const char* setting,
                                      const std::string& directory, const char* name) const {
  if (!spot) spot = BoardFileSpot{UpperCase(name), setting, directory, ResolvePath(DosPathIn(directory, name), map_)};
  return *spot;
}

const BoardFileSpot& BoardPaths::DropFile() const {
  return Spot(drop_file_, "DropFileDir", drop_file_dir_, kDropFileName);
}

const BoardFileSpot& BoardPaths::ConferenceFile() const {
  return Spot(conference_file_, "BbsDataDir", bbs_data_dir_, kConferenceFileName);
}

const BoardFileSpot& BoardPaths::AreaFile() const {
  return Spot(area_file_, "BbsDataDir", bbs_data_dir_, kAreaFileName);
}

const BoardFileSpot& BoardPaths::UsersFile() const {
  return Spot(users_file_, "BbsDataDir", bbs_data_dir_, kUsersFileName);
}

const std::string& BoardPaths::ScreenDirectory() const {
  if (!screen_directory_) screen_directory_ = ResolvePath(DosPathIn(screen_dir_, ""), map_);
  return *screen_directory_;
}

// The directory never changes under the run (the deletion step removes
// only files in it), so a screen's name is looked up there alone.
const std::string& BoardPaths::ScreenFile(const std::string& name) const {
  auto it = screen_files_.find(name);
  if (it == screen_files_.end()) it = screen_files_.emplace(name, ResolveIn(ScreenDirectory(), name)).first;
  return it->second;
}

const std::string& BoardPaths::InWorkingDirectory(std::optional<std::string>& path, const char* name) const {
  if (!path) path = ResolvePath(name, DriveMap{});
  return *path;
}

const std::string& BoardPaths::ConferenceCache() const {
  return InWorkingDirectory(conference_cache_, kConferenceCacheName);
}

const std::string& BoardPaths::AreaCache() const { return InWorkingDirectory(area_cache_, kAreaCacheName); }

const std::string& BoardPaths::Listing() const { return InWorkingDirectory(listing_, kListingFileName); }

const std::string& BoardPaths::WaitNotice() const { return InWorkingDirectory(wait_notice_, kWaitNoticeFile); }

void BoardPaths::NoteWaitNoticeDeleted(bool every_name_gone) {
  // With no name left that stands for it, the lookup would give the name as
  // written; a name left over (a directory, a file that could not be
  // removed) may be another than the one found before.
  if (every_name_gone) wait_notice_ = kWaitNoticeFile;
  else wait_notice_.reset();
}

std::optional<std::string> BoardPaths::AreaList(std::string_view list_path_text) const {
  return ListHostPath(list_path_text, map_);
}

}  // namespace kav
