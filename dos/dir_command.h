// DIR carried out in-process: the listing of a directory written into a file
// in the layout that the listing count reads (base name in columns 1-8,
// extension 10-12, a file's size right-aligned to end in column 22 or
// <DIR> from column 14, date MM-DD-YY in 24-31, time hh:mm[a|p] from 34),
// with DOS's header and summary lines, CR LF line ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dos/drive_map.h"

namespace kav {

struct ListingEntry {
  std::string name;
  bool is_directory = false;
  uint64_t size = 0;
  int year = 1980, month = 1, day = 1, hour = 0, minute = 0;
};

// One entry's line, without its CR LF. A size too wide for columns 13-22
// (10 GB and more) is written as 14 digits in columns 9-22, zero-padded, so
// that the count still reads it whole; bytes that would split or quote a
// field (comma, double quote, control bytes) are shown as "_".
std::string ListingLine(const ListingEntry& entry);

// Writes the listing of `dos_path` (an empty path lists the working
// directory) into the host file `listing_path`. The header shows the path
// so that it is never read as a file's line. A directory that does not
// exist gives the header lines and "File not found". The programs'
// temporaries (".kavren-*.tmp") are never listed nor counted. A symbolic
// link at `listing_path` is replaced by the new file, its target left
// alone. A link that leads nowhere (dangling, or a loop) is left out.
// Throws Failure when the listing file cannot be written, or when an entry
// cannot be examined otherwise ("cannot examine", with its cause).
void WriteDirectoryListing(std::string_view dos_path, const DriveMap& map,
                           const std::string& listing_path);

}  // namespace kav
