// How the update run counts a file area: from its file list, from a listing
// of its directory, or not at all.
#pragma once

#include <string>

namespace kav {

enum class CountMethod {
  kPassOver,  // the record is not written
  kFileList,
  kListing,
};

// UPDATE (`include_cd_rom` false) passes over CD-ROM areas; CDUPDATE counts
// them from a listing when CdDirListing is "YES" in any case, else from
// their file lists like every other area.
CountMethod ChooseCountMethod(bool include_cd_rom, bool is_cd_rom, const std::string& cd_dir_listing);

}  // namespace kav
