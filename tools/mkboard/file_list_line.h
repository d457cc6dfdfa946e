// The lines of an area file list as TriBBS writes them and the file counter
// reads them: the name in columns 1-14, the size right-aligned to end in
// column 22, two blanks, the date MM-DD-YY in columns 25-32, a blank and the
// description. The header lines that begin a list never count as files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kav::mkboard {

// Columns of an entry line, counted from 1.
inline constexpr size_t kListNameWidth = 14;   // columns 1-14
inline constexpr size_t kListSizeWidth = 8;    // columns 15-22
inline constexpr size_t kListDateColumn = 25;  // columns 25-32
inline constexpr size_t kListDateWidth = 8;    // MM-DD-YY
inline constexpr size_t kListDescriptionColumn = 34;

struct ListedFile {
  std::string name;
  int64_t size = 0;
  std::string date;  // MM-DD-YY
  std::string description;
};

// One entry line without its CR LF. Throws kav::Failure when the name is
// longer than its columns, the size does not fit 0-99999999, the date is not
// MM-DD-YY, or the description holds a line end.
std::string FormatListLine(const ListedFile& file);

// Appends the same line to `out` (the synthetic lists build millions). The
// fields must already be valid; nothing is checked.
void AppendListLine(std::string& out, std::string_view name, int64_t size, std::string_view date,
                    std::string_view description);

// An entry line from texts as given, none of them checked, for the lists a
// reader must cope with (a size that is no number, a date out of place): the
// name padded to its columns, the size text right-aligned to end in column
// 22 (a longer one pushes the rest right), two blanks, the date, and a blank
// and the description when there is one.
std::string FormatRawListLine(std::string_view name, std::string_view size_text,
                              std::string_view date, std::string_view description = "");

// The header block of a list for the area named `area_name`.
std::vector<std::string> ListHeaderLines(std::string_view area_name);

}  // namespace kav::mkboard
