// The parts of krcheck's report, in the order they are printed. Each prints
// its lines and the problems it finds; none writes or creates a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/host_records.h"
#include "common/settings.h"
#include "tools/krcheck/config_read.h"
#include "host/file_facts.h"
#include "tools/krcheck/report.h"

namespace kav::krcheck {

// The eleven items, numbered and named, with where each was read.
void ConfigSection(Report& report, const ConfigRead& config);

// The drive and device map, and the other lines after the items.
void MapSection(Report& report, const ConfigRead& config);

// DropFileDir, BbsDataDir and ScreenDir as they resolve here.
void DirectorySection(Report& report, const Settings& settings);

// The board's files and the caches as found, and the record counts.
struct HostData {
  FileFacts conference_file, area_file;  // MCONF.DAT, FAREA.DAT
  uint64_t conferences = 0, areas = 0;
  std::vector<FileAreaRecord> area_records;  // records 1 to `areas`
};
HostData HostFileSection(Report& report, const Settings& settings);

// Each cache's size and age against what the counts need.
void CacheSection(Report& report, const HostData& host);

// Each area's file list (or, for a CD-ROM area counted from a listing, its
// directory) through the drive map.
void AreaListSection(Report& report, const Settings& settings, const HostData& host);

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
