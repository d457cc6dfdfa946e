// The update run: `kavren UPDATE` or `kavren CDUPDATE` refreshes the two
// area caches from the board's data. Nothing of the caller run happens.
#pragma once

#include "common/settings.h"
#include "host/console.h"

namespace kav {

// Runs both passes; CD-ROM areas are counted only when `include_cd_rom`
// (CDUPDATE). Throws Failure; on failure the old caches stay as they were.
void RunUpdate(bool include_cd_rom, const Settings& settings, Console& console);

}  // namespace kav
