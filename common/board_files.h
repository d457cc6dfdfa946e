// The board's two record files as every run opens them: first counted from
// their sizes, in the order the run needs (a run may read other files in
// between), then held open for reads by record number. They are only ever
// read: a missing one counts 0 records, with a warning, and is not created.
#pragma once

#include <cstdint>

#include "common/host_records.h"
#include "common/board_paths.h"

namespace kav {

struct BoardCounts {
  uint64_t conferences = 0;  // records in MCONF.DAT
  uint64_t areas = 0;        // records in FAREA.DAT
};

// Which file is counted first: the order shows in which failure a run
// reports (a missing BbsDataDir) and which warning comes first.
enum class CountOrder { kAreasFirst, kConferencesFirst };

BoardCounts CountBoard(const BoardPaths& paths, CountOrder order);

// MCONF.DAT then FAREA.DAT, opened for reading with the counts taken before;
// a file that holds no record is not opened.
struct BoardFiles {
  BoardFiles(const BoardPaths& paths, BoardCounts counts);

  const BoardCounts counts;
  const ConferenceFile conferences;
  const FileAreaFile areas;
};

}  // namespace kav
