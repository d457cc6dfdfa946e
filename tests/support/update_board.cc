#include "support/update_board.h"

#include <cstring>
#include <filesystem>

#include "common/byte_order.h"
#include "common/record_layout.h"

namespace kav::test {

namespace {

void PutText(std::string& record, size_t offset, size_t width, const std::string& text) {
  std::memcpy(record.data() + offset, text.data(), std::min(width, text.size()));
}

}  // namespace

UpdateBoard::UpdateBoard() { MakeDir(temp_ / "C/TRIBBS"); }

void UpdateBoard::WriteConfig(const std::string& cd_dir_listing, const std::string& data_dir) {
  const std::vector<std::string> items = {"C:\\TRIBBS", data_dir, "C:\\TRIBBS\\SCREENS", "2400", "YES", "250",
                                          "File Areas", "Message Conferences", cd_dir_listing, "YES", "50",
                                          "C:=" + (temp_ / "C")};
  WriteFile(temp_ / "KAVREN.CFG", DosLines(items));
}

void UpdateBoard::WriteConferences(const std::vector<BoardConference>& conferences) {
  namespace c = layout::conference;
  std::string file;
  for (const BoardConference& conference : conferences) {
    std::string record(c::kRecordLength, '\0');
    PutText(record, c::kName, c::kNameWidth, conference.name);
    PutText(record, c::kNetworkName, c::kNetworkNameWidth, conference.network);
    file += record;
  }
  WriteFile(temp_ / "C/TRIBBS/MCONF.DAT", file);
}

void UpdateBoard::WriteAreas(const std::vector<BoardArea>& areas) {
  namespace a = layout::area;
  std::string file;
  for (const BoardArea& area : areas) {
    std::string record(a::kRecordLength, '\0');
    PutText(record, a::kName, a::kNameWidth, area.name);
    PutText(record, a::kAreaPath, a::kAreaPathWidth, area.path);
    PutText(record, a::kListPath, a::kListPathWidth, area.list);
    EncodeInt16(reinterpret_cast<unsigned char*>(record.data()) + a::kIsCdRom, area.cd_rom ? 1 : 0);
    file += record;
  }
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
