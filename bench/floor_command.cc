/*
 * Works out by trial what a run writes and by arithmetic what it reads, and turns both into an
 * argument list for the floor program. FloorInputs names whole files plus, for a caller run, one
 * byte range computed from record counts and the user number. FloorCommand takes those inputs,
 * compares snapshots of the watched directories from before and after one real run, and adds a
 * path and size for each file that differs. The board must already hold its data files, since the
 * sizes come from disk.
 */
#include "floor_command.h"

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "common/record_layout.h"
#include "measured_run.h"

namespace bench {

namespace {

namespace fs = std::filesystem;
namespace layout = kav::layout;

struct FileState {
  ino_t inode = 0;
  off_t size = 0;
  struct timespec changed {};
};

using Snapshot = std::map<std::string, FileState>;

// Looks at the top level of each directory only. lstat keeps symbolic links out, and an entry that
// can't be examined is skipped.
Snapshot Snap(const std::vector<std::string>& dirs) {
  Snapshot files;
  for (const std::string& dir : dirs) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      struct stat facts;
      if (::lstat(entry.path().c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) continue;
      files[entry.path().string()] = {facts.st_ino, facts.st_size, facts.st_mtim};
    }
  }
  return files;
}

// The modification time catches a file rewritten in place at the same size, the inode one replaced
// by a new file.
bool Same(const FileState& a, const FileState& b) {
  return a.inode == b.inode && a.size == b.size && a.changed.tv_sec == b.changed.tv_sec &&
         a.changed.tv_nsec == b.changed.tv_nsec;
}

off_t SizeOf(const std::string& path) {
  struct stat facts;
  return ::stat(path.c_str(), &facts) == 0 ? facts.st_size : -1;
}

// The first line of the drop file: the caller's user record number.
double UserRecordNumber(const std::string& drop_file) {
  std::ifstream in(drop_file, std::ios::binary);
  std::string line;
  std::getline(in, line);
  // atof stops at the first character that can't belong to a number, so a carriage return left by
  // the binary read does no harm.
  return std::atof(line.c_str());
}

// The caller's block of USERS.SUP as PATH@OFFSET+LENGTH, cut to the file.
std::string CallerBlock(const std::string& data_dir) {
  const off_t conferences = SizeOf(data_dir + "/MCONF.DAT") / static_cast<off_t>(layout::conference::kRecordLength);
  const off_t areas = SizeOf(data_dir + "/FAREA.DAT") / static_cast<off_t>(layout::area::kRecordLength);
  const off_t words = static_cast<off_t>(layout::users::kWordsPerConference) * conferences + areas;
  const double user = UserRecordNumber(data_dir + "/TRIBBS.SYS");
  // Blocks lie end to end from user 1: with 50 words a user, user 3 starts at word 100.
  const off_t offset =
      static_cast<off_t>(std::nearbyint((user - 1) * static_cast<double>(words))) * layout::users::kWordLength;
  const off_t size = SizeOf(data_dir + "/USERS.SUP");
  // A block starting past the end of the file, or a missing file (size -1), gives length 0.
  const off_t length = std::max<off_t>(0, std::min<off_t>(words * layout::users::kWordLength, size - offset));
  return data_dir + "/USERS.SUP@" + std::to_string(offset) + "+" + std::to_string(length);
}

}  // namespace

std::vector<std::string> FloorInputs(const std::string& board, Reads reads) {
  const std::string data = board + "/C/TRIBBS";
  std::vector<std::string> inputs = {board + "/KAVREN.CFG", data + "/TRIBBS.SYS", data + "/MCONF.DAT",
                                     data + "/FAREA.DAT"};
  if (reads == Reads::kCallerRun) inputs.push_back(CallerBlock(data));
  inputs.push_back(board + "/messconf.krd");
  inputs.push_back(board + "/filearea.krd");
  return inputs;
}

std::vector<std::string> FloorCommand(const std::vector<std::string>& program, const std::string& board,
                                      const std::vector<std::string>& inputs, const std::vector<std::string>& watched,
                                      const std::string& scratch) {
  const Snapshot before = Snap(watched);
  MustRun(program, board);
  const Snapshot after = Snap(watched);
  std::vector<std::string> floor = {FLOOR_BIN};
  floor.insert(floor.end(), inputs.begin(), inputs.end());
  floor.push_back("--");
  fs::create_directories(scratch);
  int n = 0;
  // Walks the later snapshot only, so a file the run deleted adds no output.
  for (const auto& [path, file] : after) {
    const auto old = before.find(path);
    if (old != before.end() && Same(old->second, file)) continue;
    const std::string out = scratch + "/out" + std::to_string(n++);
    // The same inode with a larger size counts as an append, and only the growth is passed on: 300
    // bytes grown to 420 gives 120. The output must exist beforehand because bench_floor opens a
    // '+' path without creating it.
    if (old != before.end() && old->second.inode == file.inode && file.size > old->second.size) {
      std::ofstream(out, std::ios::binary);  // appended to: the floor appends to
                                             // a file of its own
      floor.push_back("+" + out);
      floor.push_back(std::to_string(file.size - old->second.size));
    } else {
      floor.push_back(out);
      floor.push_back(std::to_string(file.size));
    }
  }
  return floor;
}

}  // namespace bench
