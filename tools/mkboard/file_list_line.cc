/*
 * Lays out area file lists as fixed-column text. An entry line takes its shape in
 * AppendRawListLine, which pads and joins the fields without testing them. FormatListLine tests a
 * ListedFile first and throws at the first field that does not fit, while AppendListLine and
 * FormatRawListLine go straight to the layout, so their callers answer for the fields. Line ends
 * are left to the caller.
 */
#include "tools/mkboard/file_list_line.h"

#include <cctype>

#include "host/failure.h"

namespace kav::mkboard {

namespace {

// Goes with kListSizeWidth: a ninth digit would not be cut off but would push the date one column
// to the right.
constexpr int64_t kLargestListedSize = 99'999'999;  // eight columns of digits

// Tests the shape alone, digits with dashes at indexes 2 and 5, so 99-99-99 passes too.
bool IsListDate(std::string_view date) {
  if (date.size() != kListDateWidth) return false;
  for (size_t i = 0; i < date.size(); ++i) {
    const bool dash_place = i == 2 || i == 5;
    // isdigit is defined only for unsigned char values and EOF, and a plain char above 127 may be
    // negative.
    const unsigned char c = static_cast<unsigned char>(date[i]);
    if (dash_place ? c != '-' : !std::isdigit(c)) return false;
  }
  return true;
}

void AppendPadded(std::string& out, std::string_view text, size_t width, bool right_aligned) {
  // A text wider than its column is kept whole with no padding; without the test the unsigned
  // subtraction would wrap to a huge count.
  const size_t pad = text.size() < width ? width - text.size() : 0;
  if (right_aligned) out.append(pad, ' ');
  out.append(text);
  if (!right_aligned) out.append(pad, ' ');
}

// The columns of an entry; the description's blank comes only with one.
void AppendRawListLine(std::string& out, std::string_view name, std::string_view size_text,
                       std::string_view date, std::string_view description) {
  AppendPadded(out, name, kListNameWidth, false);
  AppendPadded(out, size_text, kListSizeWidth, true);
  // 25 - 1 - 14 - 8 leaves the two blanks of columns 23 and 24.
  out.append(kListDateColumn - 1 - kListNameWidth - kListSizeWidth, ' ');
  out.append(date);
  if (!description.empty()) {
    // 34 - 25 - 8 is one blank, column 33.
    out.append(kListDescriptionColumn - kListDateColumn - kListDateWidth, ' ');
    out.append(description);
  }
}

}  // namespace

std::string FormatListLine(const ListedFile& file) {
  auto refuse = [&](const std::string& why) { return Failure("cannot list file", file.name, why); };
  if (file.name.empty() || file.name.size() > kListNameWidth) {
    throw refuse("name must have 1 to " + std::to_string(kListNameWidth) + " characters");
  }
  if (file.size < 0 || file.size > kLargestListedSize) {
    throw refuse("size " + std::to_string(file.size) + " does not fit " +
                 std::to_string(kListSizeWidth) + " columns");
  }
  if (!IsListDate(file.date)) throw refuse("date \"" + file.date + "\" is not MM-DD-YY");
  // A line end inside the description would split the entry into two lines of the list.
  if (file.description.find_first_of("\r\n") != std::string::npos) {
    throw refuse("description holds a line end");
  }
  std::string line;
  AppendListLine(line, file.name, file.size, file.date, file.description);
  return line;
}

void AppendListLine(std::string& out, std::string_view name, int64_t size, std::string_view date,
                    std::string_view description) {
  AppendRawListLine(out, name, std::to_string(size), date, description);
}

std::string FormatRawListLine(std::string_view name, std::string_view size_text,
                              std::string_view date, std::string_view description) {
  std::string line;
  AppendRawListLine(line, name, size_text, date, description);
  return line;
}

std::vector<std::string> ListHeaderLines(std::string_view area_name) {
  // Column 15 of the title is a letter and the rule lines have a dash in
  // column 28, so the counter passes over every header line.
  std::string heading;
  AppendPadded(heading, "Filename", kListNameWidth, false);
  AppendPadded(heading, "Size", kListSizeWidth, true);
  heading.append(kListDateColumn - 1 - kListNameWidth - kListSizeWidth, ' ');
  AppendPadded(heading, "Date", kListDateWidth, false);
  heading.append(" Description");
  // Thirteen dashes and a blank fill the 14 name columns; with 8, 2, 8, 1 and 45 more the rule is
  // 78 wide, and the '=' line takes its width from it.
  std::string rule = std::string(kListNameWidth - 1, '-') + " " + std::string(kListSizeWidth, '-') +
                     "  " + std::string(kListDateWidth, '-') + " " + std::string(45, '-');
  return {"File list of area " + std::string(area_name), std::string(rule.size(), '='), "", heading,
          rule};
}

}  // namespace kav::mkboard
