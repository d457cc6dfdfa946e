/*
 * Tests the area before the run, so for an area not on CD-ROM neither other argument matters.
 */
#include "common/count_method.h"

#include "dos/text_case.h"

namespace kav {

CountMethod ChooseCountMethod(bool include_cd_rom, bool is_cd_rom, const std::string& cd_dir_listing) {
  if (!is_cd_rom) return CountMethod::kFileList;
  if (!include_cd_rom) return CountMethod::kPassOver;
  return UpperCase(cd_dir_listing) == "YES" ? CountMethod::kListing : CountMethod::kFileList;
}

}  // namespace kav
