// Counting an area from its file list, the text file that ListPath names:
// one entry per file, the size right-aligned to end in column 22, the date
// MM-DD-YY in columns 25-32, the description after it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/area_counts.h"
#include "common/field_head.h"
#include "dos/drive_map.h"
#include "host/text_input.h"

namespace kav {

// The size of the file a field of a file list lists: the field has at least
// 31 characters, "-" in columns 27 and 30 and none in column 28, and the
// number in columns 15-22 is not 0. Anything else lists no file.
std::optional<int64_t> FileListEntrySize(const FieldHead& field);

// The same rule in the two forms the field scanner takes (InPlaceRule in
// field_scanner.h): on a field's head, and on a field in place, its text
// [first, stop) with its trailing blanks, where the columns can be read
// whether or not the field holds them; in place it gives where the size's
// eight columns are, which are summed as EightColumnNumber reads them.
struct FileListRule {
  static std::optional<int64_t> Size(const FieldHead& field) { return FileListEntrySize(field); }
  // The size columns of a field in place that lists a file, or null.
  static const unsigned char* SizeColumns(const unsigned char* first, const unsigned char* stop) {
    if (stop - first < 31 || first[26] != '-' || first[29] != '-' || first[27] == '-') return nullptr;
    if (first[30] == ' ') {
      // 31 characters without the trailing blanks only if one after column
      // 31 is no blank.
      const unsigned char* p = first + 31;
      while (p != stop && *p == ' ') ++p;
      if (p == stop) return nullptr;
    }
    return first + 14;  // columns 15-22
  }
};

// The host path of the list that `list_path_text` names, resolved through
// `map`; nothing for a text of blanks, which names no list.
std::optional<std::string> ListHostPath(std::string_view list_path_text, const DriveMap& map);

// Counts the entries of an open file list.
AreaCounts CountFileList(TextInput& list);

// Counts the list at `list_path_text` (the 80-character path text; its
// trailing blanks are no part of the name), resolved through `map`. A
// missing list is created empty and counts 0; a path of blanks only names no
// list and counts 0 without touching the disk. Throws Failure when the list
// cannot be created or read (a directory that does not exist).
AreaCounts FileListCount(std::string_view list_path_text, const DriveMap& map);

}  // namespace kav
