// The board's record files as each run opens them: the count order decides
// which missing file a run creates first and which failure it reports, and
// the records are read from the very file that was counted.
#include "common/board_files.h"

#include <gtest/gtest.h>

#include <string>

#include "support/host_record_bytes.h"
#include "common/warning.h"
#include "host/failure.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

Settings DataIn(const std::string& dir) {
  Settings settings;
  settings.bbs_data_dir = dir;
  return settings;
}

TEST(CountBoard, CountsBothFilesInEitherOrder) {
  test::TempDir dir;
  test::WriteFile(dir / "MCONF.DAT", test::ConferenceBytes(1, "A") + test::ConferenceBytes(2, "B"));
  test::WriteFile(dir / "FAREA.DAT", test::AreaBytes(1, "X") + test::AreaBytes(2, "Y") + test::AreaBytes(3, "Z"));
  for (CountOrder order : {CountOrder::kAreasFirst, CountOrder::kConferencesFirst}) {
    const BoardCounts counts = CountBoard(BoardPaths(DataIn(dir.path())), order);
    EXPECT_EQ(counts.conferences, 2u);
    EXPECT_EQ(counts.areas, 3u);
  }
}

TEST(CountBoard, TheFirstFileCountedNamesTheFailure) {
  test::TempDir dir;
  const Settings settings = DataIn(dir / "NOWHERE");
  struct Case {
    CountOrder order;
    const char* named;
  } cases[] = {{CountOrder::kAreasFirst, "FAREA.DAT"}, {CountOrder::kConferencesFirst, "MCONF.DAT"}};
  for (const Case& c : cases) {
    try {
      CountBoard(BoardPaths(settings), c.order);
      ADD_FAILURE() << "counted in a missing directory";
    } catch (const Failure& f) {
      EXPECT_EQ(std::string(f.what()), "cannot open " + dir / "NOWHERE/" + c.named + ": No such file or directory");
    }
  }
}

// The board's files are never created: a missing one counts 0 records,
// warned of in the order counted, and the run's reads open nothing.
TEST(CountBoard, MissingFilesCountZeroAndAreNotCreated) {
  test::TempDir dir;
  const WarningCapture warnings;
  const Settings settings = DataIn(dir.path());
  const BoardPaths paths(settings);
  const BoardFiles board(paths, CountBoard(paths, CountOrder::kAreasFirst));
  EXPECT_EQ(board.counts.conferences, 0u);
  EXPECT_EQ(board.counts.areas, 0u);
  EXPECT_FALSE(test::Exists(dir / "MCONF.DAT"));
  EXPECT_FALSE(test::Exists(dir / "FAREA.DAT"));
  ASSERT_EQ(warnings.texts().size(), 2u);
  EXPECT_EQ(warnings.texts()[0].rfind("FAREA.DAT is missing", 0), 0u) << warnings.texts()[0];
  EXPECT_EQ(warnings.texts()[1].rfind("MCONF.DAT is missing", 0), 0u) << warnings.texts()[1];
}

// With two files whose names differ only in case, the records come from the
// one that was counted, never from its neighbour.
TEST(BoardFiles, ReadsTheFilesThatWereCounted) {
  test::TempDir dir;
  test::WriteFile(dir / "MCONF.DAT", test::ConferenceBytes(7, "COUNTED"));
  test::WriteFile(dir / "mconf.dat", test::ConferenceBytes(9, "OTHER") + test::ConferenceBytes(9, "OTHER"));
  test::WriteFile(dir / "FAREA.DAT", test::AreaBytes(5, "COUNTED"));
  test::WriteFile(dir / "farea.dat", test::AreaBytes(9, "OTHER") + test::AreaBytes(9, "OTHER"));
  const Settings settings = DataIn(dir.path());
  const BoardPaths paths(settings);
  const BoardFiles board(paths, CountBoard(paths, CountOrder::kConferencesFirst));
  EXPECT_EQ(board.counts.conferences, 1u);
  EXPECT_EQ(board.counts.areas, 1u);
  EXPECT_EQ(board.conferences.Read(1).min_level, 7);
  EXPECT_EQ(board.areas.Read(1).min_level, 5);
}

}  // namespace
}  // namespace kav
