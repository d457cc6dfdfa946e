// Counting a CD-ROM area from a listing of its directory, written into
// dir.txt in the working directory by the in-process DIR: the base name in
// columns 1-8, the extension in 10-12, a file's size right-aligned to end in
// column 22, a directory's <DIR> from column 14, the date MM-DD-YY in 24-31.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/area_counts.h"
#include "common/board_file_names.h"
#include "common/field_head.h"
#include "dos/drive_map.h"
#include "host/text_input.h"

namespace kav {

// The size of the file a listing line lists: "-" in column 26 (the date),
// no "<" in column 14 (a directory's <DIR>) and a digit in column 22 (the
// size's last digit). The size is the number in columns 13-22; a size too
// wide for them (10 GB or more) is written from column 9 on, so when column
// 9 holds a digit the size is read from columns 9-22. Anything else lists
// no file; a file of 0 bytes is a file.
std::optional<int64_t> ListingEntrySize(const FieldHead& field);

// Counts the entries of an open listing.
AreaCounts CountListing(TextInput& listing);

// Lists `directory_text` (the 80-character path text; blanks around it are
// no part of it, an empty text lists the working directory) into the host
// file `listing_path`, replacing it, and counts the listing. Throws Failure
// when the listing cannot be written or read back.
AreaCounts ListingCount(std::string_view directory_text, const DriveMap& map,
                        const std::string& listing_path);

}  // namespace kav
