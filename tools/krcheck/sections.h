// The parts of krcheck's report, in the order they are printed. Each prints
// its lines and the problems it finds; none writes or creates a file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/board_paths.h"
#include "common/host_records.h"
#include "common/settings.h"
#include "tools/krcheck/config_read.h"
#include "host/file_facts.h"
#include "tools/krcheck/report.h"

namespace kav::krcheck {

// The eleven items, numbered and named, with where each was read.
void ConfigSection(Report& report, const ConfigRead& config);

// The drive and device map, and the other lines after the items.
// `caller_device` ("COM2:"; "" for none) is the device of the caller's wait
// notice, whose failure to open the caller's line reports.
void MapSection(Report& report, const ConfigRead& config, const std::string& caller_device);

// The device the wait notice of the caller in TRIBBS.SYS goes to ("COM2:"),
// "" for a local caller or a drop file that cannot be read.
std::string CallerDevice(const BoardPaths& paths);

// DropFileDir, BbsDataDir and ScreenDir as they resolve here, the
// directories the runs write into checked for the running user, and with
// `into_dir` (a host path) the directory of krlv --into too. `board_owner`
// owns the board's files, for the fixes.
void DirectorySection(Report& report, const Settings& settings, const std::string& into_dir, uint32_t board_owner);

// The board's files and the caches as found, and the record counts.
struct HostData {
  FileFacts conference_file, area_file;  // MCONF.DAT, FAREA.DAT
  uint64_t conferences = 0, areas = 0;
  // FAREA.DAT open for reads, records 1 to `area_records` (`areas`, or 0
  // when it is missing or cannot be read), read in blocks as they are asked.
  std::shared_ptr<const FileAreaFile> area_reader;
  uint64_t area_records = 0;
  uint32_t board_owner = 0;  // the owner of KAVREN.CFG, for the fixes

  FileAreaRecord Area(uint64_t n) const { return area_reader->Read(n); }
};
HostData HostFileSection(Report& report, const Settings& settings, const BoardPaths& paths);

// Each cache's size and age against what the counts need.
void CacheSection(Report& report, const HostData& host, const BoardPaths& paths);

// Each area's file list (or, for a CD-ROM area counted from a listing, its
// directory) through the drive map.
void AreaListSection(Report& report, const Settings& settings, const BoardPaths& paths, const HostData& host);

// ScreenDir's files that krlv would delete although they are not lists.
void ScreenSection(Report& report, const Settings& settings);

// A directory the programs write into, and what it is to the board.
struct WrittenPlace {
  std::string what;  // "ScreenDir"
  std::string dir;   // its host path
};
// One warning for each place that holds temporaries of the programs; a
// directory reached twice is named once.
void LeftoverWarnings(Report& report, const std::vector<WrittenPlace>& places);

// Left-aligned in `width` columns (never cut).
std::string Padded(std::string text, size_t width);

}  // namespace kav::krcheck
