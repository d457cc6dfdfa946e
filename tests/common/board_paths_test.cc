// The board's paths for one run: each formed from the settings, looked up
// without case at the run's first use of it, never before, and kept.
#include "common/board_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "dos/path_lookup.h"
#include "support/in_directory.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

// A screen's name is looked up in ScreenDir resolved once: the same host
// path as the whole text resolved, however ScreenDir is written.
TEST(BoardPaths, AScreenIsWhereTheWholeTextResolves) {
  test::TempDir dir;
  test::MakeDir(dir / "C/Tribbs/Screens");
  test::WriteFile(dir / "C/Tribbs/Screens/MSGALL.ANS", "old");
  const test::InDirectory here(dir.path());
  const char* screen_dirs[] = {"C:\\TRIBBS\\SCREENS", "c:\\tribbs\\screens\\", "C:TRIBBS\\SCREENS",
                               "C:/Tribbs/Screens", "Q:\\SCREENS", "C\\TRIBBS\\SCREENS", "", "C:"};
  for (const char* screen_dir : screen_dirs) {
    Settings settings;
    settings.screen_dir = screen_dir;
    settings.map.AddLine("C:=" + dir / "C");
    const BoardPaths paths(settings);
    for (const char* name : {"msgall.ans", "dirsall.ans", "msg-1.5.ans"})
      EXPECT_EQ(paths.ScreenFile(name), ResolvePath(std::string(screen_dir) + "\\" + name, settings.map))
          << screen_dir << " " << name;
  }
}

// Nothing is looked up when the value is made: a name that the run's own
// deletion step removes, or that appears before the first use, is judged
// as it stands then.
TEST(BoardPaths, LooksAPathUpAtItsFirstUseAndKeepsIt) {
  test::TempDir dir;
  Settings settings;
  settings.screen_dir = dir.path();
  settings.bbs_data_dir = dir.path();
  const BoardPaths paths(settings);
  test::WriteFile(dir / "MSG20.ANS", "");
  test::WriteFile(dir / "USERS.SUP", "");
  EXPECT_EQ(paths.ScreenFile("msg20.ans"), dir / "MSG20.ANS");
  EXPECT_EQ(paths.UsersFile().host_path, dir / "USERS.SUP");
  test::WriteFile(dir / "users.sup", "");
  EXPECT_EQ(paths.UsersFile().host_path, dir / "USERS.SUP");
}

TEST(BoardPaths, TheBoardFilesNameTheirSettings) {
  Settings settings;
  settings.drop_file_dir = "C:\\NODE1";
  settings.bbs_data_dir = "C:\\DATA";
  const BoardPaths paths(settings);
  struct Case {
    const BoardFileSpot& spot;
    const char* name;
    const char* setting;
    const char* directory;
  } cases[] = {{paths.DropFile(), "TRIBBS.SYS", "DropFileDir", "C:\\NODE1"},
               {paths.ConferenceFile(), "MCONF.DAT", "BbsDataDir", "C:\\DATA"},
               {paths.AreaFile(), "FAREA.DAT", "BbsDataDir", "C:\\DATA"},
               {paths.UsersFile(), "USERS.SUP", "BbsDataDir", "C:\\DATA"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.spot.name, c.name);
    EXPECT_EQ(c.spot.setting, c.setting);
    EXPECT_EQ(c.spot.directory, c.directory);
  }
}

TEST(BoardPaths, FindsTheWorkingDirectorysFilesWithoutCase) {
  test::TempDir dir;
  test::WriteFile(dir / "FILEAREA.KRD", "");
  test::WriteFile(dir / "Dir.Txt", "");
  const test::InDirectory here(dir.path());
  const BoardPaths paths{Settings{}};
  EXPECT_EQ(paths.AreaCache(), "FILEAREA.KRD");
  EXPECT_EQ(paths.ConferenceCache(), "messconf.krd");
  EXPECT_EQ(paths.Listing(), "Dir.Txt");
  EXPECT_EQ(paths.WaitNotice(), "krwait.txt");
  EXPECT_EQ(ConfigFilePath(), "kavren.cfg");
}

// After the DEL of krwait.txt: with no name left that stands for it, the
// notice takes the name as written; with one left, it is looked up again.
TEST(BoardPaths, TheWaitNoticeAfterItsDeletion) {
  test::TempDir dir;
  test::WriteFile(dir / "KRWAIT.TXT", "");
  const test::InDirectory here(dir.path());
  BoardPaths paths{Settings{}};
  EXPECT_EQ(paths.WaitNotice(), "KRWAIT.TXT");
  std::filesystem::remove(dir / "KRWAIT.TXT");
  test::MakeDir(dir / "KrWait.txt");
  paths.NoteWaitNoticeDeleted(false);
  EXPECT_EQ(paths.WaitNotice(), "KrWait.txt");
  paths.NoteWaitNoticeDeleted(true);
  EXPECT_EQ(paths.WaitNotice(), "krwait.txt");
}

TEST(BoardPaths, AnAreasListThroughTheDriveMap) {
  test::TempDir dir;
  test::MakeDir(dir / "Lists");
  test::WriteFile(dir / "Lists/Util.lst", "");
  Settings settings;
  settings.map.AddLine("C:=" + dir.path());
  const BoardPaths paths(settings);
  EXPECT_EQ(paths.AreaList("C:\\LISTS\\UTIL.LST" + std::string(63, ' ')), dir / "Lists/Util.lst");
  EXPECT_EQ(paths.AreaList("C:\\LISTS\\NEW.LST"), dir / "Lists/NEW.LST");
  EXPECT_EQ(paths.AreaList(std::string(80, ' ')), std::nullopt);
  EXPECT_EQ(paths.AreaList(""), std::nullopt);
}

}  // namespace
}  // namespace kav
