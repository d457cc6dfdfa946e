/*
 * Fills Settings purely by position: eleven item reads in file order, then every remaining raw
 * line goes to the drive map. The byte-order mark is tested before the first item read, while the
 * input still stands at its first bytes.
 */
#include "common/settings.h"

#include "common/board_paths.h"
#include "common/item_reader.h"
#include "dos/path_lookup.h"
#include "dos/text_case.h"
#include "host/failure.h"
#include "host/text_input.h"

namespace kav {

Settings LoadSettings(Console& console, const std::string& path) {
  console.PrintLine("READING KAVREN.CFG...");
  TextInput input(path, TextInput::Open::kExisting);
  if (StartsWithByteOrderMark(input)) throw Failure("cannot read", path, kByteOrderMarkReason);
  ItemReader items(input, ItemReader::LongText::kFails);
  Settings s;
  // Items are matched by order alone, so moving one read shifts values into the wrong fields.
  s.drop_file_dir = items.ReadText();
  s.bbs_data_dir = items.ReadText();
  s.screen_dir = items.ReadText();
  s.min_baud = items.ReadNumber();
  s.local_logon = items.ReadText();
  s.mail_run_level = items.ReadNumber();
  s.file_list_title = items.ReadText();
  s.message_list_title = items.ReadText();
  s.cd_dir_listing = items.ReadText();
  s.show_locked_areas = UpperCase(items.ReadText());
  s.full_access_level = items.ReadNumber();
  std::string line;
  while (items.ReadRawLine(line)) s.map.AddLine(line);
  return s;
}

bool StartsWithByteOrderMark(TextInput& input) {
  const unsigned char* first = input.Begin();
  // The length test comes first, so an input under three bytes gives false without being read past
  // its end.
  return input.End() - first >= 3 && first[0] == 0xEF && first[1] == 0xBB && first[2] == 0xBF;
}

Settings LoadSettings(Console& console) {
  return LoadSettings(console, ConfigFilePath());
}

void ExtendTitles(Settings& settings) {
  // A 7-byte title grows to 8; even and empty ones stay, so a second call changes nothing.
  for (std::string* title : {&settings.file_list_title, &settings.message_list_title})
    if (title->size() % 2 == 1) title->push_back(' ');
}

}  // namespace kav
