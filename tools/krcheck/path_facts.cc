#include "tools/krcheck/path_facts.h"

#include <cctype>
#include <cstring>

#include "dos/path_lookup.h"
#include "tools/krcheck/report.h"

namespace kav::krcheck {

namespace {

bool HasDrive(std::string_view text) {
  return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

// ResolvePath changes a component only for one that equals it without case,
// so the text after the drive and the end of the host path have one length:
// where they differ, the lookup took a name of another case.
bool CaseDiffers(std::string_view text, const std::string& host) {
  std::string tail(HasDrive(text) ? text.substr(2) : text);
  for (char& c : tail)
    if (c == '\\') c = '/';
  return tail.size() <= host.size() && host.compare(host.size() - tail.size(), tail.size(), tail) != 0;
}

// The first directory on the way to `host` that does not exist; none when
// one on the way cannot be examined, which the path's own facts then tell.
std::string FirstMissingDir(const std::string& host) {
  for (size_t slash = host.find('/', 1); slash != std::string::npos; slash = host.find('/', slash + 1)) {
    const std::string dir = host.substr(0, slash);
    if (dir.empty() || dir.back() == '/') continue;
    const FileFacts facts = Examine(dir);
    if (facts.error != 0) return "";
    if (!facts.exists) return dir;
    if (!facts.is_directory) return dir;
  }
  return "";
}

// A path the programs take relative to the working directory (a cache, a
// directory text without drive or backslash), as the absolute path it
// names, so the report says where it is whichever directory it is read in.
std::string Absolute(std::string host) {
  if (!host.empty() && host.front() == '/') return host;
  const std::string cwd = WorkingDirectory();
  return host.empty() ? cwd : cwd + "/" + host;
}

PathFacts Describe(std::string_view written, std::string host, const DriveMap& map) {
  PathFacts facts;
  facts.written = std::string(written);
  if (HasDrive(written) && !map.Drive(written[0])) facts.unmapped_drive = static_cast<char>(std::toupper(written[0]));
  facts.case_differs = CaseDiffers(written, host);
  // A path on an unmapped drive stays as written: "C:/TRIBBS" says more
  // than the relative path it names.
  facts.host = facts.unmapped_drive ? std::move(host) : Absolute(std::move(host));
  facts.facts = Examine(facts.host);
  if (!facts.facts.exists) facts.missing_dir = FirstMissingDir(facts.host);
  return facts;
}

}  // namespace

PathFacts DescribePath(std::string_view dos_text, const DriveMap& map) {
  return Describe(dos_text, ResolvePath(dos_text, map), map);
}

PathFacts DescribeResolvedPath(std::string_view dos_text, std::string host, const DriveMap& map) {
  return Describe(dos_text, std::move(host), map);
}

PathFacts DescribeHostDirectory(const std::string& host_path) {
  std::string host = host_path;
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  PathFacts facts;
  facts.written = host_path;
  facts.host = Absolute(host);
  facts.facts = Examine(facts.host);
  if (!facts.facts.exists) facts.missing_dir = FirstMissingDir(facts.host);
  return facts;
}

PathFacts DescribeDirectory(std::string_view dir_text, const DriveMap& map) {
  const std::string joined = std::string(dir_text) + "\\";
  std::string host = ResolvePath(joined, map);
  const bool differs = CaseDiffers(joined, host);
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  PathFacts facts = Describe(dir_text, host, map);
  facts.case_differs = differs;
  return facts;
}

std::string Finding(const PathFacts& f) {
  if (f.facts.exists) return f.case_differs ? "found (names on disk in another case)" : "found";
  if (f.facts.error != 0) return std::string("cannot be examined (") + std::strerror(f.facts.error) + ")";
  if (f.unmapped_drive) return std::string("missing (drive ") + f.unmapped_drive + ": is not mapped)";
  if (!f.missing_dir.empty() && f.missing_dir != f.host) {
    const FileFacts dir = Examine(f.missing_dir);
    return "missing (" + Shown(f.missing_dir) + (dir.exists ? " is no directory)" : " does not exist)");
  }
  return "missing";
}

std::string Where(const PathFacts& f) { return "-> " + Shown(f.host) + "  " + Finding(f); }

Json PathJson(std::string_view what, const PathFacts& f) {
  const char* kind = !f.facts.exists      ? "missing"
                     : f.facts.is_regular   ? "file"
                     : f.facts.is_directory ? "directory"
                                            : "other";
  Json entry = {{"what", Visible(what)},   {"written", Visible(f.written)},
                          {"host", Visible(f.host)}, {"kind", kind},
                          {"case_differs", f.case_differs}};
  if (f.facts.is_regular) entry["size"] = f.facts.size;
  if (!f.facts.exists) entry["why"] = Visible(Finding(f));
  return entry;
}

}  // namespace kav::krcheck
