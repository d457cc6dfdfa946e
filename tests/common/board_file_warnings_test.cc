// The board's own files are only ever read. Each run that reads a missing
// TRIBBS.SYS, MCONF.DAT, FAREA.DAT or USERS.SUP warns once, naming it and
// where it was looked for, creates nothing, and gives the very console,
// screens, caches and status that an empty file gives; a missing directory
// stays the failure exit it always was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/board_with_caches.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"
#include "support/tree_snapshot.h"
#include "support/two_conference_board.h"
#include "tools/mkboard/board.h"

namespace kav {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Run {
  const char* name;
  const char* program;  // for the warning's line
  const char* path;
  std::vector<std::string> args;
};

const Run kCaller{"Caller", "kavren", KAVREN_BIN, {}};
const Run kUpdate{"Update", "kavren", KAVREN_BIN, {"UPDATE"}};
const Run kLevel{"Level", "krlv", KRLV_BIN, {"10"}};

struct BoardFile {
  const char* name;     // as the board writes it
  const char* dir;      // below the board
  const char* setting;  // the item naming the directory
  const char* looked_for;  // the name the programs look it up by
  std::vector<Run> readers;
};

const BoardFile kFiles[] = {
    {"TRIBBS.SYS", "DROP", "DropFileDir", "TRIBBS.SYS", {kCaller, kLevel}},
    {"MCONF.DAT", "DATA", "BbsDataDir", "MCONF.DAT", {kCaller, kUpdate, kLevel}},
    {"FAREA.DAT", "DATA", "BbsDataDir", "FAREA.DAT", {kCaller, kUpdate, kLevel}},
    {"USERS.SUP", "DATA", "BbsDataDir", "users.sup", {kCaller}},
};

// A caller of level 20 on a board of two conferences and two areas, the
// drop file and the board's files each in a directory of their own.
mkboard::Board TwoOfEach() {
  mkboard::Board board = test::TwoConferenceBoard({"UTIL", "GAMES"});
  board.settings.drop_file_dir = "${BOARD}/DROP";
  board.settings.bbs_data_dir = "${BOARD}/DATA";
  return board;
}

// What a run leaves: its console, its status and every file it writes.
struct Outcome {
  test::ProgramResult result;
  std::vector<std::pair<std::string, std::string>> outputs;  // name, bytes
};

Outcome RunIn(const test::TempDir& dir, const Run& run) {
  Outcome o;
  o.result = test::RunProgram(run.path, run.args, dir.path());
  for (const std::string& name : test::EntryNames(dir / "SCREENS"))
    o.outputs.emplace_back(name, test::ReadFile(dir / ("SCREENS/" + name)));
  for (const char* cache : {"messconf.krd", "filearea.krd"}) o.outputs.emplace_back(cache, test::ReadFile(dir / cache));
  return o;
}

// `text` with the path of `from` replaced by that of `to`.
std::string InDirectory(std::string text, const test::TempDir& from, const test::TempDir& to) {
  for (size_t at; (at = text.find(from.path())) != std::string::npos;) text.replace(at, from.path().size(), to.path());
  return text;
}

std::string NoWarnings(const std::string& err) {
  std::string kept;
  for (const std::string& line : test::SplitLines(err))
    if (line.find(": warning: ") == std::string::npos) kept += line + "\n";
  return kept;
}

class MissingBoardFile : public testing::TestWithParam<std::tuple<BoardFile, Run>> {};

TEST_P(MissingBoardFile, WarnsOnceCreatesNothingAndReadsAsAnEmptyFile) {
  const auto& [file, run] = GetParam();
  const std::string relative = std::string(file.dir) + "/" + file.name;
  test::TempDir missing, empty;
  for (const test::TempDir* dir : {&missing, &empty}) test::WriteBoardWithCaches(TwoOfEach(), {{1000, 1}}, dir->path());
  std::filesystem::remove(missing / relative);
  test::WriteFile(empty / relative, "");
  const test::TreeSnapshot board_dirs = test::SnapshotTree(missing / file.dir);

  const Outcome with_missing = RunIn(missing, run);
  const Outcome with_empty = RunIn(empty, run);

  // The warning first, then whatever else the empty file gives (a caller of
  // no user number ends in the failure exit, as it always did); a missing
  // USERS.SUP is not warned of a second time as one the caller lies beyond.
  const std::string warning = std::string(run.program) + ": warning: " + file.name + " is missing from " +
                              file.setting + " \"" + missing / file.dir + "\" (looked for " + missing / file.dir +
                              "/" + file.looked_for + "); it reads as empty\n";
  EXPECT_THAT(with_empty.result.err, Not(HasSubstr("is missing")));
  EXPECT_EQ(with_missing.result.err, warning + InDirectory(NoWarnings(with_empty.result.err), empty, missing));
  EXPECT_EQ(with_missing.result.status, with_empty.result.status);
  EXPECT_EQ(with_missing.result.out, with_empty.result.out);
  EXPECT_EQ(with_missing.outputs, with_empty.outputs);
  EXPECT_EQ(test::SnapshotTree(missing / file.dir), board_dirs);  // nothing created there
}

std::vector<std::tuple<BoardFile, Run>> FileReaders() {
  std::vector<std::tuple<BoardFile, Run>> cases;
  for (const BoardFile& file : kFiles)
    for (const Run& run : file.readers) cases.emplace_back(file, run);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, MissingBoardFile, testing::ValuesIn(FileReaders()), [](const auto& info) {
  std::string name = std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
  for (char& c : name)
    if (c == '.') c = '_';
  return name;
});

// A directory that is not there is no empty file: the run ends in the
// failure exit where it always did, naming the first file it opens there,
// and creates neither the directory nor the file.
struct MissingDirCase {
  const char* name;
  Run run;
  const char* dir;
  const char* first_file;  // "" when the run reads nothing there
};

const MissingDirCase kMissingDirs[] = {
    {"CallerWithoutDropFileDir", kCaller, "DROP", "TRIBBS.SYS"},
    {"LevelWithoutDropFileDir", kLevel, "DROP", "TRIBBS.SYS"},
    {"CallerWithoutBbsDataDir", kCaller, "DATA", "FAREA.DAT"},
    {"UpdateWithoutBbsDataDir", kUpdate, "DATA", "MCONF.DAT"},
    {"LevelWithoutBbsDataDir", kLevel, "DATA", "FAREA.DAT"},
    {"UpdateWithoutDropFileDir", kUpdate, "DROP", ""},
};

class MissingDirectory : public testing::TestWithParam<MissingDirCase> {};

TEST_P(MissingDirectory, StaysTheFailureExit) {
  const MissingDirCase& c = GetParam();
  test::TempDir dir;
  test::WriteBoardWithCaches(TwoOfEach(), {{1000, 1}}, dir.path());
  std::filesystem::remove_all(dir / c.dir);
  const test::ProgramResult r = test::RunProgram(c.run.path, c.run.args, dir.path());
  if (std::string(c.first_file).empty()) {
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.err, "");
  } else {
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_THAT(r.err, testing::StartsWith(std::string(c.run.program) + ": cannot open " + dir / c.dir + "/" +
                                           c.first_file + ": No such file or directory; read "));
  }
  EXPECT_FALSE(test::Exists(dir / c.dir));
}

INSTANTIATE_TEST_SUITE_P(Dirs, MissingDirectory, testing::ValuesIn(kMissingDirs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kav
