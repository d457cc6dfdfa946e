// The configured directories and the files the programs open in them, as
// they resolve on this host, the caller as the drop file gives it, and the
// record counts of the board's files. Every file is read with the
// programs' own readers, opened so that nothing missing is created.
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "common/area_caches.h"
#include "common/drop_file.h"
#include "common/host_records.h"
#include "common/number_text.h"
#include "common/record_layout.h"
#include "common/wait_notice_device.h"
#include "dos/path_lookup.h"
#include "host/failure.h"
#include "host/record_file.h"
#include "host/text_input.h"
#include "tools/krcheck/path_facts.h"
#include "tools/krcheck/sections.h"
#include "tools/krcheck/write_access.h"

namespace kav::krcheck {

namespace {

std::string SizeText(uint64_t size) { return CountText(size) + (size == 1 ? " byte" : " bytes"); }

std::string BlocksText(uint64_t blocks) { return CountText(blocks) + (blocks == 1 ? " user block" : " user blocks"); }

std::string FileLine(const char* label, const PathFacts& f) {
  std::string line = Padded(label, 13) + Quoted(f.written) + " " + Where(f);
  if (f.facts.is_regular) line += ", " + SizeText(f.facts.size);
  if (f.facts.is_directory) line += ", but a directory";
  return line;
}

// Shows one host file; returns its facts. `missing_means` says what the
// programs do without it; it is reported only when the directory exists
// (a missing directory is reported once, above). A file the running user
// cannot read is reported too: the programs stop with their failure exit.
PathFacts ShowFile(Report& report, const char* label, const std::string& text, const std::string& host,
                   const DriveMap& map, const std::string& missing_means) {
  const PathFacts f = DescribeResolvedPath(text, host, map);
  report.Line(FileLine(label, f));
  report.facts()["paths"].push_back(PathJson(label, f));
  if (f.facts.is_directory)
    report.Problem("file_is_directory", std::string(label) + " -> " + Shown(f.host) + " is a directory");
  if (f.facts.error != 0)
    report.Problem("file_unreadable", std::string(label) + " -> " + Shown(f.host) + " cannot be examined (" +
                                          std::strerror(f.facts.error) + "), so the programs stop with their failure exit");
  else if (!f.facts.exists && f.missing_dir.empty() && !missing_means.empty())
    report.Problem("file_missing", std::string(label) + " is missing (" + Shown(f.host) + "): " + missing_means);
  if (f.facts.is_regular) {
    if (const auto error = ReadOpenError(f.host))
      report.Problem("file_unreadable", std::string(label) + " -> " + Shown(f.host) + " cannot be read (" +
                                            *error + "), so the programs stop with their failure exit");
  }
  return f;
}

Json CallerJson(const CallerInfo& caller) {
  return {{"user_record_number", caller.user_record_number},
          {"user_name", Visible(caller.user_name)},
          {"security_level", caller.security_level},
          {"com_port", caller.com_port},
          {"connect_rate", caller.connect_rate},
          {"local", caller.connect_rate == 0}};
}

// The caller from the drop file, read with the programs' own reader. For a
// remote caller, the COM device the wait notice goes to must open.
// A board file where the runs look for it, under the name the board writes.
PathFacts ShowBoardFile(Report& report, const BoardFileSpot& spot, const DriveMap& map,
                        const std::string& missing_means) {
  return ShowFile(report, spot.name.c_str(), DosPathIn(spot.directory, spot.name), spot.host_path, map,
                  missing_means);
}

std::optional<CallerInfo> ShowCaller(Report& report, const std::string& host_path, const DriveMap& map) {
  CallerInfo caller;
  try {
    TextInput input(host_path, TextInput::Open::kExisting);
    caller = ReadCallerInfo(input);
  } catch (const Failure& failure) {
    report.Problem("drop_file_unreadable", "TRIBBS.SYS cannot be read: " + Visible(failure.what()));
    return std::nullopt;
  }
  Json json = CallerJson(caller);
  std::string line = Padded("", 13) + "caller " + Quoted(caller.user_name) + " (user " +
                     TrimmedNumber(caller.user_record_number) + "), level " + TrimmedNumber(caller.security_level);
  if (caller.connect_rate == 0) {
    report.Line(line + ", a local logon (connect rate 0)");
    json["device"] = nullptr;
    report.facts()["caller"] = std::move(json);
    return caller;
  }
  const std::string port = WaitNoticeDevice(caller.com_port);
  const auto device = map.Device(port);
  const bool mapped = map.devices.count(UpperCase(port)) > 0;
  std::optional<std::string> error = device ? DeviceOpenError(*device) : std::optional<std::string>("no device");
  report.Line(line + ", " + TrimmedNumber(caller.connect_rate) + " bps on " + port + " -> " +
              (device ? Shown(*device) : std::string("no device")) + (mapped ? "" : " (not in the map)") +
              (error ? "  cannot be opened: " + *error : "  opens"));
  json["device_name"] = Visible(port);
  json["device"] = device ? Json(Visible(*device)) : Json(nullptr);
  json["device_mapped"] = mapped;
  json["device_error"] = error ? Json(*error) : Json(nullptr);
  report.facts()["caller"] = std::move(json);
  if (error)
    report.Problem("caller_device_unopenable",
                   "the caller's device " + port + " -> " + (device ? Shown(*device) : std::string("no device")) +
                       (mapped ? "" : " (the default for " + port + ")") + " cannot be opened (" + *error +
                       "): the wait notice would not reach the caller");
  return caller;
}

uint64_t ShowCount(Report& report, const char* what, const char* file, const FileFacts& facts, uint64_t length) {
  const uint64_t count = facts.is_regular ? RecordCountOfSize(facts.size, length) : 0;
  report.Line(Padded(CountText(count) + " " + what, 18) + "(" + file + ", " + SizeText(facts.size) + ")");
  const uint64_t rest = facts.size % length;
  if (facts.is_regular && rest != 0)
    report.Problem("partial_record", std::string(file) + " ends in a part of a record (" + SizeText(rest) +
                                         " after " + CountText(facts.size / length) + " whole records of " +
                                         CountText(length) + "); the programs read its missing bytes as zero");
  if (facts.is_regular && count == 0)
    report.Problem("no_record", std::string(file) + " holds no record, so the lists show no " + what);
  return count;
}

// USERS.SUP: one block of words per user. A caller whose block lies beyond
// the file gets no membership and no grant.
std::optional<uint64_t> ShowUserBlocks(Report& report, const FileFacts& users, const HostData& host) {
  const uint64_t block = layout::users::kWordLength *
                         (layout::users::kWordsPerConference * host.conferences + host.areas);
  if (!users.is_regular || block == 0) return std::nullopt;
  const uint64_t blocks = users.size / block;
  std::string line = Padded(BlocksText(blocks), 18) +
                     "(USERS.SUP, " + SizeText(block) + " each";
  if (users.size % block != 0) line += ", and " + SizeText(users.size % block) + " more";
  report.Line(line + ")");
  if (users.size == 0)
    report.Problem("no_record", "USERS.SUP holds no record, so no caller is a member of anything");
  return blocks;
}

// Whether the caller's block starts inside USERS.SUP, as the caller run
// reads it: the block of user n begins at word (n-1) * words + 1, rounded to
// a whole word; a start before word 1 stops the run.
void CheckCallerInUsers(Report& report, const CallerInfo& caller, const FileFacts& users, const HostData& host) {
  const uint64_t words = layout::users::kWordsPerConference * host.conferences + host.areas;
  if (!users.is_regular || words == 0) return;
  const double start = std::nearbyint((static_cast<double>(caller.user_record_number) - 1) * static_cast<double>(words) + 1);
  if (start < 1) {
    report.Problem("caller_number_invalid", "the caller's user number " + TrimmedNumber(caller.user_record_number) +
                                                " names no user block, so kavren stops with its failure exit");
    return;
  }
  if (users.size == 0 || (start - 1) * layout::users::kWordLength < static_cast<double>(users.size)) return;
  report.Problem("caller_beyond_users",
                 "the caller's user number " + TrimmedNumber(caller.user_record_number) + " lies beyond USERS.SUP, which holds " +
                     BlocksText(users.size / (words * layout::users::kWordLength)) +
                     ": the caller's lists show no membership and no grant");
}

// FAREA.DAT opened for the area checks, which read its records in order.
void OpenAreas(Report& report, const std::string& host_path, HostData& host) {
  try {
    host.area_reader = std::make_shared<const FileAreaFile>(host_path, RecordFile::Mode::kReadExisting);
    host.area_records = host.areas;
  } catch (const Failure& failure) {
    report.Problem("file_unreadable", "FAREA.DAT cannot be read: " + Visible(failure.what()));
  }
}

// A directory of KAVREN.CFG, what the runs do with it and which of them
// stop without it.
struct ConfiguredDirectory {
  const char* name;
  std::string Settings::*setting;
  bool written_into;  // the runs create files there
  const char* if_missing;
  const char* if_unwritable;
};

const std::array<ConfiguredDirectory, 3> kConfiguredDirectories = {{
    {"DropFileDir", &Settings::drop_file_dir, false,
     "the caller run (kavren) and krlv LEVEL read TRIBBS.SYS there and stop with their failure exit; kavren "
     "UPDATE and krlv --into do not use it",
     ""},
    {"BbsDataDir", &Settings::bbs_data_dir, false,
     "every run stops with its failure exit: the caller run (kavren), kavren UPDATE, krlv LEVEL and krlv --into",
     ""},
    {"ScreenDir", &Settings::screen_dir, true,
     "the caller run (kavren) and krlv LEVEL write their lists there and stop with their failure exit; kavren "
     "UPDATE and krlv --into do not use it",
     "the caller run (kavren) and krlv LEVEL cannot create their lists there and stop with their failure exit"},
}};

// krcheck --into DIR: the directory of krlv --into DIR, a host path taken
// as it is, relative to the working directory as krlv takes it.
void IntoDirectory(Report& report, const std::string& into_dir, uint32_t board_owner) {
  const PathFacts f = DescribeHostDirectory(into_dir);
  const bool is_file = f.facts.exists && !f.facts.is_directory;
  const std::string finding = is_file ? "no directory" : Finding(f);
  report.Line(Padded("--into", 13) + Quoted(into_dir) + " -> " + Shown(f.host) + "  " + finding);
  Json json = PathJson("--into", f);
  const std::string label = "the --into directory " + Quoted(into_dir);
  if (!f.facts.is_directory) {
    report.Problem("directory_missing",
                   label + " -> " + Shown(f.host) + ": " + finding +
                       "; krlv --into stops with its failure exit before it writes a list",
                   MakeDirectoryFix(f));
  } else {
    const std::string error = CheckWritable(report, "directory_unwritable", label, f,
                                            "krlv --into cannot create its lists there and stops with its failure exit",
                                            board_owner);
    json["write_error"] = error.empty() ? Json(nullptr) : Json(error);
  }
  report.facts()["paths"].push_back(std::move(json));
}

}  // namespace

std::string CallerDevice(const BoardPaths& paths) {
  try {
    TextInput input(paths.DropFile().host_path, TextInput::Open::kExisting);
    const CallerInfo caller = ReadCallerInfo(input);
    return caller.connect_rate == 0 ? "" : WaitNoticeDevice(caller.com_port);
  } catch (const Failure&) {
    return "";  // reported with the files
  }
}

void DirectorySection(Report& report, const Settings& s, const std::string& into_dir, uint32_t board_owner) {
  report.Heading("Directories:");
  for (const ConfiguredDirectory& dir : kConfiguredDirectories) {
    const std::string& text = s.*dir.setting;
    const PathFacts f = DescribeDirectory(text, s.map);
    report.facts()["paths"].push_back(PathJson(dir.name, f));
    const bool is_file = f.facts.exists && !f.facts.is_directory;
    const std::string finding = is_file ? "no directory" : Finding(f);
    report.Line(Padded(dir.name, 13) + Quoted(text) + (text.empty() ? " (the root)" : "") + " -> " +
                Shown(f.host) + "  " + finding);
    if (!f.facts.is_directory) {
      report.Problem("directory_missing", std::string(dir.name) + " " + Quoted(text) + " -> " + Shown(f.host) +
                                              ": " + finding + "; " + dir.if_missing,
                     dir.written_into ? MakeDirectoryFix(f) : "");
    } else if (dir.written_into) {
      const std::string error = CheckWritable(report, "directory_unwritable", dir.name + (" " + Quoted(text)), f,
                                              dir.if_unwritable, board_owner);
      report.facts()["paths"].back()["write_error"] = error.empty() ? Json(nullptr) : Json(error);
    }
  }
  // The working directory holds the caches and the wait notice.
  const PathFacts cwd = DescribeHostDirectory(WorkingDirectory());
  CheckWritable(report, "directory_unwritable", "the working directory", cwd,
                "kavren UPDATE cannot create the caches there, and the caller run cannot create the wait notice "
                "for a remote caller: both stop with their failure exit",
                board_owner);
  if (!into_dir.empty()) IntoDirectory(report, into_dir, board_owner);
}

HostData HostFileSection(Report& report, const Settings& s, const BoardPaths& paths) {
  report.Heading("Files, as the programs would open them here:");
  HostData host;
  const PathFacts drop = ShowBoardFile(report, paths.DropFile(), s.map,
                                       "the programs read no caller, and kavren takes every call for a local "
                                       "logon; the board writes it at each logon into DropFileDir");
  std::optional<CallerInfo> caller;
  if (drop.facts.is_regular) caller = ShowCaller(report, drop.host, s.map);
  const PathFacts mconf = ShowBoardFile(report, paths.ConferenceFile(), s.map,
                                        "the programs read it as empty and list no conference");
  const PathFacts farea = ShowBoardFile(report, paths.AreaFile(), s.map,
                                        "the programs read it as empty and list no file area");
  // Shown under its upper-case name, as the board writes it; the runs look
  // it up in lower case, which finds the same file when it is there.
  const std::string users_text = DosPathIn(s.bbs_data_dir, "USERS.SUP");
  const PathFacts users = ShowFile(report, "USERS.SUP", users_text, ResolvePath(users_text, s.map), s.map,
                                   "no caller is a member of anything or granted any area");
  ShowFile(report, kConferenceCacheName, kConferenceCacheName, paths.ConferenceCache(), DriveMap{}, "");
  ShowFile(report, kAreaCacheName, kAreaCacheName, paths.AreaCache(), DriveMap{}, "");

  report.Heading("Counts:");
  host.conference_file = mconf.facts;
  host.area_file = farea.facts;
  host.conferences = ShowCount(report, "conferences", "MCONF.DAT", mconf.facts, layout::conference::kRecordLength);
  host.areas = ShowCount(report, "file areas", "FAREA.DAT", farea.facts, layout::area::kRecordLength);
  const std::optional<uint64_t> blocks = ShowUserBlocks(report, users.facts, host);
  if (caller) CheckCallerInUsers(report, *caller, users.facts, host);
  report.facts()["counts"] = {{"conferences", host.conferences},
                              {"areas", host.areas},
                              {"user_blocks", blocks ? Json(*blocks) : Json(nullptr)}};
  if (farea.facts.is_regular) OpenAreas(report, farea.host, host);
  return host;
}

}  // namespace kav::krcheck
