// The configured directories and the files the programs open in them, as
// they resolve on this host, and the record counts of the board's files,
// taken from their sizes so that nothing is opened for writing or created.
#include <array>
#include <string>
#include <utility>

#include "common/area_caches.h"
#include "common/drop_file.h"
#include "common/number_text.h"
#include "common/record_layout.h"
#include "host/failure.h"
#include "host/text_input.h"
#include "tools/krcheck/cache_needs.h"
#include "tools/krcheck/path_facts.h"
#include "tools/krcheck/sections.h"

namespace kav::krcheck {

namespace {

std::string SizeText(uint64_t size) { return std::to_string(size) + (size == 1 ? " byte" : " bytes"); }

std::string FileLine(const char* label, const PathFacts& f) {
  std::string line = Padded(label, 13) + Quoted(f.written) + " " + Where(f);
  if (f.facts.is_regular) line += ", " + SizeText(f.facts.size);
  if (f.facts.is_directory) line += ", but a directory";
  return line;
}

// Shows one host file; returns its facts. `missing_means` says what the
// programs do without it; it is reported only when the directory exists
// (a missing directory is reported once, above).
PathFacts ShowFile(Report& report, const char* label, const std::string& text, const DriveMap& map,
                   const std::string& missing_means) {
  const PathFacts f = DescribePath(text, map);
  report.Line(FileLine(label, f));
  if (f.facts.is_directory) report.Problem(std::string(label) + " -> " + Visible(f.host) + " is a directory");
  if (!f.facts.exists && f.missing_dir.empty() && !missing_means.empty())
    report.Problem(std::string(label) + " is missing (" + Visible(f.host) + "): " + missing_means);
  return f;
}

// Lines 2, 4, 12 and 13 of the drop file, read as the programs read them.
void ShowCaller(Report& report, const std::string& host_path, const DriveMap& map) {
  CallerInfo caller;
  try {
    TextInput input(host_path, false);
    DropLineReader reader(input);
    for (int line = 1; line <= kDropLinesRead; ++line) {
      const std::string text = reader.ReadLine();
      if (line == 2) caller.user_name = text;
      if (line == 4) caller.security_level = ReadDropNumber(text);
      if (line == 12) caller.com_port = ReadDropNumber(text);
      if (line == 13) caller.connect_rate = ReadDropNumber(text);
    }
  } catch (const Failure& failure) {
    report.Problem("TRIBBS.SYS cannot be read: " + std::string(failure.what()));
    return;
  }
  std::string line = Padded("", 13) + "caller " + Quoted(caller.user_name) + ", level " +
                     TrimmedNumber(caller.security_level);
  if (caller.connect_rate == 0) {
    report.Line(line + ", a local logon (connect rate 0)");
    return;
  }
  const std::string port = "COM" + TrimmedNumber(caller.com_port) + ":";
  const auto device = map.Device(port);
  report.Line(line + ", " + TrimmedNumber(caller.connect_rate) + " bps on " + port + " -> " +
              (device ? Visible(*device) : std::string("no device")) +
              (map.devices.count(UpperCase(port)) ? "" : " (not in the map)"));
}

uint64_t ShowCount(Report& report, const char* what, const char* file, const FileFacts& facts, uint64_t length) {
  const uint64_t count = facts.is_regular ? RecordCountOfSize(facts.size, length) : 0;
  report.Line(Padded(std::to_string(count) + " " + what, 18) + "(" + file + ", " + SizeText(facts.size) + ")");
  const uint64_t rest = facts.size % length;
  if (facts.is_regular && rest != 0)
    report.Problem(std::string(file) + " ends in a part of a record (" + SizeText(rest) + " after " +
                   std::to_string(facts.size / length) + " whole records of " + std::to_string(length) +
                   "); the programs read its missing bytes as zero");
  return count;
}

void ShowUserBlocks(Report& report, const FileFacts& users, const HostData& host) {
  const uint64_t block = layout::users::kWordLength *
                         (layout::users::kWordsPerConference * host.conferences + host.areas);
  if (!users.is_regular || block == 0) return;
  const uint64_t blocks = users.size / block;
  std::string line = Padded(std::to_string(blocks) + (blocks == 1 ? " user block" : " user blocks"), 18) + "(USERS.SUP, " +
                     SizeText(block) + " each";
  if (users.size % block != 0) line += ", and " + SizeText(users.size % block) + " more";
  report.Line(line + ")");
}

std::vector<FileAreaRecord> ReadAreas(Report& report, const std::string& host_path, uint64_t count) {
  std::vector<FileAreaRecord> areas;
  for (uint64_t n = 1; n <= count; ++n) {
    const auto bytes = ReadBytes(host_path, (n - 1) * layout::area::kRecordLength, layout::area::kRecordLength);
    if (!bytes) {
      report.Problem("FAREA.DAT cannot be read");
      break;
    }
    std::string record = *bytes;
    record.resize(layout::area::kRecordLength, '\0');
    areas.push_back(DecodeFileArea(reinterpret_cast<const unsigned char*>(record.data())));
  }
  return areas;
}

}  // namespace

void DirectorySection(Report& report, const Settings& s) {
  report.Heading("Directories:");
  const std::array<std::pair<const char*, const std::string*>, 3> dirs = {
      {{"DropFileDir", &s.drop_file_dir}, {"BbsDataDir", &s.bbs_data_dir}, {"ScreenDir", &s.screen_dir}}};
  for (const auto& [name, text] : dirs) {
    const PathFacts f = DescribeDirectory(*text, s.map);
    const bool is_file = f.facts.exists && !f.facts.is_directory;
    const std::string finding = is_file ? "no directory" : Finding(f);
    report.Line(Padded(name, 13) + Quoted(*text) + (text->empty() ? " (the root)" : "") + " -> " +
                Visible(f.host) + "  " + finding);
    if (!f.facts.is_directory)
      report.Problem(std::string(name) + " " + Quoted(*text) + " -> " + Visible(f.host) + ": " + finding +
                     "; kavren and krlv stop with their failure exit");
  }
}

HostData HostFileSection(Report& report, const Settings& s) {
  report.Heading("Files, as the programs would open them here:");
  HostData host;
  const PathFacts drop = ShowFile(report, "TRIBBS.SYS", s.drop_file_dir + "\\TRIBBS.SYS", s.map,
                                  "the programs would create it empty, and kavren would take every call for a "
                                  "local logon; the board writes it at each logon into DropFileDir");
  if (drop.facts.is_regular) ShowCaller(report, drop.host, s.map);
  const PathFacts mconf = ShowFile(report, "MCONF.DAT", s.bbs_data_dir + "\\MCONF.DAT", s.map,
                                   "the programs would create it empty and list no conference");
  const PathFacts farea = ShowFile(report, "FAREA.DAT", s.bbs_data_dir + "\\FAREA.DAT", s.map,
                                   "the programs would create it empty and list no file area");
  const PathFacts users = ShowFile(report, "USERS.SUP", s.bbs_data_dir + "\\USERS.SUP", s.map,
                                   "kavren would create it empty, and no caller would be a member of anything");
  ShowFile(report, kConferenceCacheName, kConferenceCacheName, DriveMap{}, "");
  ShowFile(report, kAreaCacheName, kAreaCacheName, DriveMap{}, "");

  report.Heading("Counts:");
  host.conference_file = mconf.facts;
  host.area_file = farea.facts;
  host.conferences = ShowCount(report, "conferences", "MCONF.DAT", mconf.facts, layout::conference::kRecordLength);
  host.areas = ShowCount(report, "file areas", "FAREA.DAT", farea.facts, layout::area::kRecordLength);
  ShowUserBlocks(report, users.facts, host);
  if (farea.facts.is_regular) host.area_records = ReadAreas(report, farea.host, host.areas);
  return host;
}

}  // namespace kav::krcheck
