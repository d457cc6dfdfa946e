#include "common/listing_count.h"

#include "common/field_scanner.h"
#include "dos/dir_command.h"
#include "host/text_input.h"

namespace kav {

namespace {
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<int64_t> ListingEntrySize(const FieldHead& field) {
  if (field.Column(26) != '-' || field.Column(14) == '<') return std::nullopt;
  // A file's size always ends in column 22; without a digit there the line
  // is a header whose text happens to have a dash in column 26 (such as
  // " Directory of D:\CDROM\ABC-1995").
  if (!IsDigit(field.Column(22))) return std::nullopt;
  return ColumnNumber(field, IsDigit(field.Column(9)) ? 9 : 13, 22);
}

AreaCounts CountListing(TextInput& listing) {
  return CountEntries(listing, [](const FieldHead& field) { return ListingEntrySize(field); });
}

AreaCounts ListingCount(std::string_view directory_text, const DriveMap& map,
                        const std::string& listing_path) {
  // The text stands after "dir " on a command line, so blanks around it
  // are no part of the path.
  const size_t first = directory_text.find_first_not_of(' ');
  const std::string_view directory =
      first == std::string_view::npos
          ? std::string_view()
          : directory_text.substr(first, directory_text.find_last_not_of(' ') + 1 - first);
  WriteDirectoryListing(directory, map, listing_path);
  TextInput listing(listing_path, TextInput::Open::kExisting);
  return CountListing(listing);
}

}  // namespace kav
