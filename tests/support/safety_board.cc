/*
 * Builds the board's shared host files once, then gives nodes directories of their own that point
 * back to them. The constructor writes the records and lists; AddNode must come before MakeRemote,
 * which replaces the drop file inside an existing node. StartProgram and WaitForProgram are a pair
 * around a running child, so several can overlap, and Snapshot captures a directory for comparison
 * before and after.
 */
#include "support/safety_board.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "support/exec_program.h"
#include "support/node_files.h"
#include "support/text_lines.h"
#include "tools/mkboard/file_list_line.h"
#include "tools/mkboard/host_records.h"

namespace kav::test {

namespace fs = std::filesystem;

namespace {

// Zero-padded to five digits: 7 gives L00007.LST.
std::string ListName(int n) {
  char name[16];
  std::snprintf(name, sizeof name, "L%05d.LST", n);
  return name;
}

// One entry that counts.
std::string Entry(int n) {
  return mkboard::FormatListLine({"F" + std::to_string(n) + ".ZIP", 1000 + n, "01-02-03", "file " + std::to_string(n)});
}

}  // namespace

// The directories come first because WriteFile does not create them, and `records_` is set before
// WriteLists reads it.
SafetyBoard::SafetyBoard(int records, int list_lines) : records_(records) {
  for (const char* dir : {"data", "screens", "lists"}) MakeDir(root_ / dir);
  std::vector<mkboard::Conference> conferences;
  std::vector<mkboard::Area> areas;
  for (int n = 1; n <= records; ++n) {
    // Odd records get level 10 and even ones 200, while multiples of 3 are networked: record 3 is
    // networked at 10, record 6 at 200.
    const int16_t level = n % 2 ? 10 : 200;
    const bool networked = n % 3 == 0;
    conferences.push_back({.name = "CONFERENCE " + std::to_string(n),
                           .network = networked ? "FIDONET" : "",
                           .min_level = level,
                           .is_networked = networked,
                           .high_message = n});
    // The path stored here has to match the one WriteLists writes, so both use ListName.
    areas.push_back({.name = "AREA " + std::to_string(n), .list = lists() + "/" + ListName(n), .min_level = level});
  }
  WriteFile(data() + "/MCONF.DAT", mkboard::EncodeConferences(conferences));
  WriteFile(data() + "/FAREA.DAT", mkboard::EncodeAreas(areas));
  WriteFile(data() + "/USERS.SUP", "");
  WriteLists(list_lines);
}

// Each area's list gets the same text; FAREA.DAT is left alone since the paths do not change.
void SafetyBoard::WriteLists(int lines) const {
  std::vector<std::string> entries;
  for (int i = 1; i <= lines; ++i) entries.push_back(Entry(i));
  const std::string list = DosLines(entries);
  for (int n = 1; n <= records_; ++n) WriteFile(lists() + "/" + ListName(n), list);
}

std::string SafetyBoard::AddNode(const std::string& name, int level, const std::string& user,
                                 const std::vector<std::string>& extra) {
  const std::string node = Node(name), drop = node + "/drop";
  MakeDir(node);
  MakeDir(drop);
  std::vector<std::string> config = ConfigItems(drop, data(), screens());
  config.insert(config.end(), extra.begin(), extra.end());
  WriteFile(node + "/KAVREN.CFG", DosLines(config));
  WriteCaller(drop, level, user, false);
  return node;
}

// The user becomes SYSOP, whatever name AddNode was given.
void SafetyBoard::MakeRemote(const std::string& name, int level) const {
  WriteCaller(Node(name) + "/drop", level, "SYSOP", true);
}

void SafetyBoard::WriteCaller(const std::string& drop, int level, const std::string& user, bool remote) const {
  WriteFile(drop + "/TRIBBS.SYS",
            DosLines(CallerLines(user, std::to_string(level), remote ? "2" : "0", remote ? "2400" : "0")));
}

// The check and the keys file come before the fork, so their failures throw in the test's own
// process. The caller must reap the returned pid with WaitForProgram.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                   const std::string& keys) {
  RequireBuilt(program);
  // A file holds all the keys from the start and then ends, so nobody has to feed a pipe. A later
  // start in the same `cwd` rewrites it.
  const std::string keys_file = cwd + "/.keys";
  WriteFile(keys_file, keys);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int in = ::open(keys_file.c_str(), O_RDONLY), null_fd = ::open("/dev/null", O_WRONLY);
    ::dup2(in, 0);
    ::dup2(null_fd, 1);
    ::dup2(null_fd, 2);
    ExecProgram(program, args, cwd, false);
  }
  return pid;
}

int WaitForProgram(pid_t pid) {
  int status = 0;
  // A signal caught by the test interrupts waitpid without the child having ended, so the wait is
  // repeated.
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

std::vector<std::pair<std::string, std::string>> Snapshot(const std::string& dir) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    // Subdirectories are not entered; they appear by name with a marker in place of bytes.
    files.emplace_back(name, e.is_regular_file() ? ReadFile(e.path().string()) : std::string("<not a file>"));
  }
  // Directory order is unspecified; sorting lets two snapshots be compared directly.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace kav::test
