#include "common/board_files.h"

#include "common/board_file_names.h"

namespace kav {

namespace {

uint64_t CountConferences(const Settings& settings) {
  return CountRecords(DataFilePath(settings, kConferenceFileName), layout::conference::kRecordLength);
}

uint64_t CountAreas(const Settings& settings) {
  return CountRecords(DataFilePath(settings, kAreaFileName), layout::area::kRecordLength);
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
      conferences(DataFilePath(settings, kConferenceFileName)),
      areas(DataFilePath(settings, kAreaFileName)) {}

}  // namespace kav
