#include "support/update_board.h"

#include <algorithm>
#include <filesystem>

#include "support/host_record_bytes.h"

namespace kav::test {

UpdateBoard::UpdateBoard() { MakeDir(temp_ / "C/TRIBBS"); }

void UpdateBoard::WriteConfig(const std::string& cd_dir_listing, const std::string& data_dir) {
  const std::vector<std::string> items = {"C:\\TRIBBS", data_dir, "C:\\TRIBBS\\SCREENS", "2400", "YES", "250",
                                          "File Areas", "Message Conferences", cd_dir_listing, "YES", "50",
                                          "C:=" + (temp_ / "C")};
  WriteFile(temp_ / "KAVREN.CFG", DosLines(items));
}

void UpdateBoard::WriteConferences(const std::vector<BoardConference>& conferences) {
  std::string file;
  for (const BoardConference& conference : conferences) file += ConferenceBytes(0, conference.name, conference.network);
  WriteFile(temp_ / "C/TRIBBS/MCONF.DAT", file);
}

void UpdateBoard::WriteAreas(const std::vector<BoardArea>& areas) {
  std::string file;
  for (const BoardArea& area : areas) file += AreaBytes(0, area.name, area.path, area.list, area.cd_rom);
  WriteFile(temp_ / "C/TRIBBS/FAREA.DAT", file);
}

void UpdateBoard::Put(const std::string& relative, std::string_view content) {
  const std::string path = temp_ / relative;
  MakeDir(std::filesystem::path(path).parent_path().string());
  WriteFile(path, content);
}

ProgramResult UpdateBoard::Run(const std::string& word, const std::string& input) const {
  return RunProgram(KAVREN_BIN, {word}, dir(), input);
}

std::string ListLine(std::string name, const std::string& size, const std::string& date,
                     const std::string& description) {
  name.resize(14, ' ');
  std::string line = name + std::string(8 - std::min<size_t>(8, size.size()), ' ') + size + "  " + date;
  if (!description.empty()) line += " " + description;
  return line;
}

}  // namespace kav::test
