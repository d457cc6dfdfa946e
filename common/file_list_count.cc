/*
 * Turns a blank-padded path text into the counts of the file list it names. FileListCount resolves
 * the path, opens the list and hands it to CountFileList, which runs the shared entry scanner with
 * FileListRule.
 */
#include "common/file_list_count.h"

#include "common/field_scanner.h"
#include "dos/path_lookup.h"

namespace kav {

std::optional<int64_t> FileListEntrySize(const FieldHead& field) {
  // The length test comes first so that columns 27 to 30 are inside the field.
  if (field.length < 31) return std::nullopt;
  if (field.Column(27) != '-' || field.Column(30) != '-' || field.Column(28) == '-') return std::nullopt;
  const int64_t size = EightColumnNumber(field.data + 14);  // columns 15-22
  if (size == 0) return std::nullopt;
  return size;
}

std::optional<std::string> ListHostPath(std::string_view list_path_text, const DriveMap& map) {
  const size_t used = list_path_text.find_last_not_of(' ');
  if (used == std::string_view::npos) return std::nullopt;
  return ResolvePath(list_path_text.substr(0, used + 1), map);
}

AreaCounts CountFileList(TextInput& list) {
  return CountEntries(list, FileListRule{});
}

AreaCounts FileListCount(std::string_view list_path_text, const DriveMap& map) {
  const std::optional<std::string> path = ListHostPath(list_path_text, map);
  if (!path) return {};
  TextInput list(*path, TextInput::Open::kCreate);
  return CountFileList(list);
}

}  // namespace kav
