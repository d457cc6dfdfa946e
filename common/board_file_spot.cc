#include "common/board_file_spot.h"

#include "common/dos_path.h"
#include "common/warning.h"
#include "host/file_presence.h"
#include "host/path_lookup.h"
#include "host/quoted_file_text.h"
#include "host/text_case.h"

namespace kav {

namespace {
BoardFileSpot SpotIn(const Settings& settings, const std::string& setting, const std::string& directory,
                     const std::string& name) {
  return {UpperCase(name), setting, directory, ResolvePath(JoinDosPath(directory, name), settings.map)};
}
}  // namespace

BoardFileSpot DataFileSpot(const Settings& settings, const std::string& name) {
  return SpotIn(settings, "BbsDataDir", settings.bbs_data_dir, name);
}

BoardFileSpot DropFileSpot(const Settings& settings) {
  return SpotIn(settings, "DropFileDir", settings.drop_file_dir, kDropFileName);
}

bool BoardFileToRead(const BoardFileSpot& spot) {
  if (!IsMissingFromItsDirectory(spot.host_path)) return true;
  Warn(spot.name + " is missing from " + spot.setting + " \"" + QuotedFileText(spot.directory) + "\" (looked for " +
       QuotedFileText(spot.host_path) + "); it reads as empty");
  return false;
}

}  // namespace kav
