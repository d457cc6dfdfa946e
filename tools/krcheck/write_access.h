// The directories the runs create files in, and whether the running user
// may: a run that cannot create its list, cache or wait notice stops with
// its failure exit, so krcheck, run as the user the board runs the
// programs as, names each such directory with the runs it stops and a fix.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tools/krcheck/path_facts.h"
#include "tools/krcheck/report.h"

namespace kav::krcheck {

// Who is who for a fix: the owner of the directory, the owner of the
// board's files (KAVREN.CFG) and the user krcheck runs as.
struct Owners {
  uint32_t dir = 0, board = 0, running = 0;
};

// The plain fix for a directory the running user cannot write, `dir` being
// its shell word: `chown BOARD: DIR` when the board's owner does not own
// it; when it does, running as the board's owner if krcheck runs as someone
// else, else `chmod u+wx DIR`. `name` gives a user's login name.
std::string WriteFix(const std::string& dir, const Owners& owners, const std::function<std::string(uint32_t)>& name);

// The plain fix for a missing directory the runs write into: `mkdir DIR`,
// or `mkdir -p DIR` when a directory on the way is missing too; "" when no
// command would do it (a drive not mapped, a file in the way, bytes no shell
// word carries).
std::string MakeDirectoryFix(const PathFacts& facts);

// Adds a problem of `code` when the running user cannot create files in
// the existing directory `facts`: "`label` -> DIR cannot be written by USER
// (Permission denied): `consequence`; fix: ...". Returns the system's error
// text, or "" when the user may.
// With `more`, the problems of `code` are grouped (Report::Add).
std::string CheckWritable(Report& report, const std::string& code, const std::string& label, const PathFacts& facts,
                          const std::string& consequence, uint32_t board_owner, std::string_view more = {});

}  // namespace kav::krcheck
