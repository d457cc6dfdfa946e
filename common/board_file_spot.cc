/*
 * Decides whether a board file gets opened, and keeps no note of what it has reported, so each
 * call for a missing file warns again.
 */
#include "common/board_file_spot.h"

#include "common/warning.h"
#include "dos/path_lookup.h"
#include "dos/text_case.h"
#include "host/file_presence.h"
#include "host/quoted_file_text.h"

namespace kav {

bool BoardFileToRead(const BoardFileSpot& spot) {
  if (!IsMissingFromItsDirectory(spot.host_path)) return true;
  Warn(spot.name + " is missing from " + spot.setting + " \"" + QuotedFileText(spot.directory) + "\" (looked for " +
       QuotedFileText(spot.host_path) + "); it reads as empty");
  return false;
}

}  // namespace kav
