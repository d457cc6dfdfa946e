#include "common/board_files.h"

#include "common/board_file_spot.h"

namespace kav {

namespace {

// A missing file counts 0 records, after its warning.
uint64_t CountBoardFile(const BoardFileSpot& spot, size_t record_length) {
  return BoardFileToRead(spot) ? CountRecords(spot.host_path, record_length) : 0;
}

uint64_t CountConferences(const BoardPaths& paths) {
  return CountBoardFile(paths.ConferenceFile(), layout::conference::kRecordLength);
}

uint64_t CountAreas(const BoardPaths& paths) { return CountBoardFile(paths.AreaFile(), layout::area::kRecordLength); }

// A file that was counted holding no record is never read: it is not
// opened again, so a missing one stays missing. One that holds records is
// read from the file it was counted from.
template <typename File>
File OpenCounted(const BoardFileSpot& spot, uint64_t count) {
  if (count == 0) return File(typename File::Empty{});
  return File(spot.host_path, kBoardFileMode);
}

}  // namespace

BoardCounts CountBoard(const BoardPaths& paths, CountOrder order) {
  BoardCounts counts;
  if (order == CountOrder::kAreasFirst) {
    counts.areas = CountAreas(paths);
    counts.conferences = CountConferences(paths);
  } else {
    counts.conferences = CountConferences(paths);
    counts.areas = CountAreas(paths);
  }
  return counts;
}

BoardFiles::BoardFiles(const BoardPaths& paths, BoardCounts board_counts)
    : counts(board_counts),
      conferences(OpenCounted<ConferenceFile>(paths.ConferenceFile(), board_counts.conferences)),
      areas(OpenCounted<FileAreaFile>(paths.AreaFile(), board_counts.areas)) {}

}  // namespace kav
