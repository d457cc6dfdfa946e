#include "common/board_files.h"

#include "common/board_file_names.h"
#include "common/board_file_spot.h"

namespace kav {

namespace {

// A missing file counts 0 records, after its warning.
uint64_t CountBoardFile(const Settings& settings, const char* name, size_t record_length) {
  const BoardFileSpot spot = DataFileSpot(settings, name);
  return BoardFileToRead(spot) ? CountRecords(spot.host_path, record_length) : 0;
}

uint64_t CountConferences(const Settings& settings) {
  return CountBoardFile(settings, kConferenceFileName, layout::conference::kRecordLength);
}

uint64_t CountAreas(const Settings& settings) {
  return CountBoardFile(settings, kAreaFileName, layout::area::kRecordLength);
}

// A file that was counted holding no record is never read: it is not
// opened again, so a missing one stays missing.
template <typename File>
File OpenCounted(const Settings& settings, const char* name, uint64_t count) {
  if (count == 0) return File(typename File::Empty{});
  return File(DataFilePath(settings, name), kBoardFileMode);
}

}  // namespace

BoardCounts CountBoard(const Settings& settings, CountOrder order) {
  BoardCounts counts;
  if (order == CountOrder::kAreasFirst) {
    counts.areas = CountAreas(settings);
    counts.conferences = CountConferences(settings);
  } else {
    counts.conferences = CountConferences(settings);
    counts.areas = CountAreas(settings);
  }
  return counts;
}

BoardFiles::BoardFiles(const Settings& settings, BoardCounts board_counts)
    : counts(board_counts),
      conferences(OpenCounted<ConferenceFile>(settings, kConferenceFileName, board_counts.conferences)),
      areas(OpenCounted<FileAreaFile>(settings, kAreaFileName, board_counts.areas)) {}

}  // namespace kav
