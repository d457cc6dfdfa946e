#include "kavren/listing_count.h"

#include "host/dir_command.h"
#include "host/text_input.h"
#include "kavren/field_scanner.h"

namespace kav {

std::optional<int64_t> ListingEntrySize(const FieldHead& field) {
  if (field.Column(26) != '-' || field.Column(14) == '<') return std::nullopt;
  const unsigned char ninth = field.Column(9);
  const bool wide_size = ninth >= '0' && ninth <= '9';
  return ColumnNumber(field, wide_size ? 9 : 13, 22);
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
  TextInput listing(listing_path, /*create=*/false);
  return CountEntries(listing, ListingEntrySize);
}

}  // namespace kav
