/*
 * Builds a small board on disk inside a temporary directory and runs kavren on it. A test writes
 * the config, the record files and its own lists, then calls Run, which starts the program in that
 * directory. The constructor makes C/TRIBBS beforehand, because the two record writers put their
 * files there without making a directory.
 */
#include "support/update_board.h"

#include <filesystem>

#include "tools/mkboard/board.h"
#include "tools/mkboard/host_records.h"

namespace kav::test {

UpdateBoard::UpdateBoard() { MakeDir(temp_ / "C/TRIBBS"); }

void UpdateBoard::WriteConfig(const std::string& cd_dir_listing, const std::string& data_dir) {
  mkboard::SettingTexts settings;
  settings.drop_file_dir = "C:\\TRIBBS";
  settings.bbs_data_dir = data_dir;
  settings.screen_dir = "C:\\TRIBBS\\SCREENS";
  settings.cd_dir_listing = cd_dir_listing;
  std::vector<std::string> lines = mkboard::ConfigLines(settings);
  lines.push_back("C:=" + (temp_ / "C"));
  WriteFile(temp_ / "KAVREN.CFG", DosLines(lines));
}

void UpdateBoard::WriteConferences(const std::vector<mkboard::Conference>& conferences) {
  WriteFile(temp_ / "C/TRIBBS/MCONF.DAT", mkboard::EncodeConferences(conferences));
}

void UpdateBoard::WriteAreas(const std::vector<mkboard::Area>& areas) {
  WriteFile(temp_ / "C/TRIBBS/FAREA.DAT", mkboard::EncodeAreas(areas));
}

void UpdateBoard::Put(const std::string& relative, std::string_view content) {
  const std::string path = temp_ / relative;
  // Made before the write, so a test may name a path several levels deep.
  MakeDir(std::filesystem::path(path).parent_path().string());
  WriteFile(path, content);
}

ProgramResult UpdateBoard::Run(const std::string& word, const std::string& input) const {
  return RunProgram(KAVREN_BIN, {word}, dir(), input);
}

}  // namespace kav::test
