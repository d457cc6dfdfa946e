// A path text of the board (a DOS path, a configured directory joined with a
// file name) as it resolves on this host: the host path the programs would
// use, whether the case-insensitive lookup found names of another case,
// and, for a path that does not exist, why: an unmapped drive or the first
// directory on the way that is missing.
#pragma once

#include <string>
#include <string_view>

#include "dos/drive_map.h"
#include "tools/krcheck/report.h"

#include "host/file_facts.h"

namespace kav::krcheck {

struct PathFacts {
  std::string written;  // the board's text
  std::string host;     // ResolvePath's result, absolute unless on an unmapped drive
  char unmapped_drive = 0;  // the drive letter when the text names an unmapped drive
  bool case_differs = false;  // a name on disk differs in case from the text
  std::string missing_dir;    // the first missing directory on the way, if any
  FileFacts facts;
};

PathFacts DescribePath(std::string_view dos_text, const DriveMap& map);

// The same for a text whose host path the run has resolved already.
PathFacts DescribeResolvedPath(std::string_view dos_text, std::string host, const DriveMap& map);

// The host path of a configured directory as the programs reach it: the
// directory text joined with one backslash (so an empty directory is the
// root, as on DOS), trailing slashes then dropped.
PathFacts DescribeDirectory(std::string_view dir_text, const DriveMap& map);

// A host path given as it is (krcheck --into DIR), with no drive map and
// no case lookup, as krlv --into takes it.
PathFacts DescribeHostDirectory(const std::string& host_path);

// "-> /host/path" and what was found there, in one line's words:
// "found", "found (names on disk in another case)", "missing", "missing (no
// directory /x/y)", "missing (drive C: is not mapped)", "cannot be examined
// (the system's error text)".
std::string Where(const PathFacts& facts);

// Just the finding, without the path.
std::string Finding(const PathFacts& facts);

// The path as an entry of the JSON document's "paths": what it is, the
// board's text, the host path, what was found there.
Json PathJson(std::string_view what, const PathFacts& facts);

}  // namespace kav::krcheck
