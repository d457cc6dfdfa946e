// A caller's two list screens, msgall.ans and dirsall.ans: what the caller
// with a user record number and a security level may reach. The logon run
// writes them into ScreenDir after its gates; `kavren --as USER --level
// LEVEL --into DIR` writes the same bytes into DIR for a caller that is not
// on line, with no drop file, no deletion step, no gate and no notice.
#pragma once

#include <optional>
#include <string>

#include "common/board_paths.h"
#include "common/drop_file.h"
#include "common/settings.h"
#include "host/console.h"

namespace kav {

struct CallerListFiles {
  std::string msgs;    // host path of msgall.ans; empty: no message list
  std::string dirs;    // host path of dirsall.ans; empty: no file area list
  bool create_caches;  // a missing cache is created empty (the logon), or only read as empty
};

// Prints the banner naming `who`, reads the board and writes the lists the
// files name, each replaced whole once it is complete. Throws Failure.
void WriteCallerLists(const CallerInfo& caller, const std::string& who, const Settings& settings,
                      const BoardPaths& paths, const CallerListFiles& files, Console& console);

// kavren --as USER --level LEVEL --into DIR.
struct ListsForRequest {
  std::string user;   // a user record number, from 1
  std::string level;  // a security level, a number
  std::string dir;    // a host path, as given
};

// Why the request is none, for a refusal with the usage: a USER that is no
// whole number from 1, a LEVEL that is no number, an empty DIR. nullopt
// when it is a request.
std::optional<std::string> ListsForRefusal(const ListsForRequest& request);

// Runs from reading KAVREN.CFG to the second list, into request.dir, which
// must be a directory (the caller checks it before the run). Throws Failure.
void RunListsFor(const ListsForRequest& request, Settings& settings, Console& console);

}  // namespace kav
