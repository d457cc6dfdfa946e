// A board for running the built programs side by side, killing them and
// planting files in their way: MCONF.DAT and FAREA.DAT of many records (so
// a run lasts long enough to be overlapped or interrupted), file lists that
// count, one shared ScreenDir, and any number of nodes, each a working
// directory of its own (KAVREN.CFG and the caches) with a drop directory of
// its own (TRIBBS.SYS).
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace kav::test {

class SafetyBoard {
 public:
  // `records` conferences and as many areas, their levels alternating
  // between 10 and 200, every area with a list of `list_lines` entries.
  explicit SafetyBoard(int records, int list_lines = 3);

  // A node named `name`: its working directory, whose KAVREN.CFG names the
  // board's data and ScreenDir and the node's drop directory, where its
  // TRIBBS.SYS gives a caller of `level` named `user` (a local logon).
  // `extra` lines follow the eleven items (drive and device maps).
  std::string AddNode(const std::string& name, int level, const std::string& user = "SYSOP",
                      const std::vector<std::string>& extra = {});
  // The node's TRIBBS.SYS with a remote call on COM2 at 2400 baud.
  void MakeRemote(const std::string& name, int level) const;

  // Rewrites every list with `lines` entries, so an update counts anew.
  void WriteLists(int lines) const;

  std::string data() const { return root_ / "data"; }
  std::string screens() const { return root_ / "screens"; }
  std::string lists() const { return root_ / "lists"; }
  std::string Node(const std::string& name) const { return root_ / name; }
  std::string operator/(const std::string& relative) const { return root_ / relative; }

 private:
  void WriteCaller(const std::string& drop, int level, const std::string& user, bool remote) const;

  TempDir root_;
  int records_;
};

// Starts `program` in `cwd` with standard input holding `keys`, standard
// output and error on /dev/null, and returns at once with its process id.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                   const std::string& keys = "x");

// Waits for `pid`: its exit status, or 128 + the signal that ended it.
int WaitForProgram(pid_t pid);

// The names and bytes of every file in `dir`, for showing it untouched.
std::vector<std::pair<std::string, std::string>> Snapshot(const std::string& dir);

}  // namespace kav::test
