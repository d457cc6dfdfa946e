#include "dos/dir_command.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "dos/path_lookup.h"
#include "dos/wildcard.h"
#include "host/directory_names.h"
#include "host/file_facts.h"
#include "host/file_ops.h"
#include "host/leftover_temporaries.h"
#include "host/listed_file.h"
#include "host/output_file.h"

namespace kav {

namespace {

constexpr uint64_t kWidestSize = 99999999999999ULL;  // 14 digits

char Shown(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (u < 32 || u == 127 || c == ',' || c == '"') ? '_' : c;
}

std::string Shown(std::string_view text) {
  std::string out;
  for (char c : text) out += Shown(c);
  return out;
}

// Splits a name into the 8.3 slot; true when the whole name fits it.
bool Slot(const std::string& name, std::string& base, std::string& ext) {
  if (name == "." || name == "..") {
    base = name;
    ext.clear();
    return true;
  }
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) {
    base = name;
    ext.clear();
  } else {
    base = name.substr(0, dot);
    ext = name.substr(dot + 1);
  }
  bool fits = base.size() <= 8 && ext.size() <= 3 && base.find('.') == std::string::npos;
  base = Shown(base.substr(0, 8));
  ext = Shown(ext.substr(0, 3));
  if (!base.empty() && base[0] == ' ') base[0] = '_';
  return fits && Shown(name) == name;
}

std::string Pad(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

void WriteLine(OutputFile& out, std::string_view line) {
  out.Write(line);
  out.Write("\r\n");
}

bool EntryOf(const std::string& dir, const std::string& name, ListingEntry& entry) {
  const std::optional<ListedFile> file = ListedFileAt(dir + "/" + name);
  if (!file) return false;
  entry.name = name;
  entry.is_directory = file->is_directory;
  entry.size = file->size;
  // A time the calendar cannot hold keeps the entry's default date, so the
  // columns never move.
  if (!file->modified) return true;
  entry.year = file->modified->year;
  entry.month = file->modified->month;
  entry.day = file->modified->day;
  entry.hour = file->modified->hour;
  entry.minute = file->modified->minute;
  return true;
}

// The programs' own temporaries, live or left by a killed run, are never
// listed: they would be counted as an area's files.
std::vector<std::string> NamesIn(const std::string& dir, std::string_view wildcard) {
  std::vector<std::string> names;
  for (std::string& name : DirectoryNames(dir).value_or(std::vector<std::string>{}))
    if (!IsTemporaryName(name) && (wildcard.empty() || WildcardMatch(wildcard, name)))
      names.push_back(std::move(name));
  std::sort(names.begin(), names.end());
  return names;
}

// The header line that names the directory. The count reads each line as a
// field, its leading blank dropped, and takes one with "-" in column 26 for
// a file: the path is shown as the names are (no comma, quote or control
// byte to split the line or open a quoted field that swallows the entries),
// and a "-" that would stand in column 26 is shown as "_".
std::string DirectoryHeader(std::string_view path) {
  std::string line = " Directory of " + Shown(path);
  if (line.size() > 26 && line[26] == '-') line[26] = '_';
  return line;
}

// The redirection replaces the listing file: a symbolic link at its name is
// removed first, as DEL removes one, and a new file made in its place; what
// the link pointed to stays as it was.
void RemoveLinkAt(const std::string& path) {
  if (IsSymbolicLink(path)) RemoveQuietly(path);
}

}  // namespace

std::string ListingLine(const ListingEntry& entry) {
  std::string base, ext;
  bool fits = Slot(entry.name, base, ext);
  const bool wide = !entry.is_directory && entry.size > 9999999999ULL;
  std::string line = Pad(base, 8) + " " + Pad(ext, 3);
  char field[32];
  if (entry.is_directory) {
    line += " <DIR>    ";
  } else if (!wide) {
    std::snprintf(field, sizeof field, "%10llu", static_cast<unsigned long long>(entry.size));
    line += field;
  } else {
    std::snprintf(field, sizeof field, "%014llu",
                  static_cast<unsigned long long>(std::min(entry.size, kWidestSize)));
    line = Pad(base, 8) + field;
  }
  int hour12 = entry.hour % 12 == 0 ? 12 : entry.hour % 12;
  std::snprintf(field, sizeof field, " %02d-%02d-%02d  %2d:%02d%c", entry.month, entry.day,
                entry.year % 100, hour12, entry.minute, entry.hour < 12 ? 'a' : 'p');
  line += field;
  // The whole name follows the time when the 8.3 slot cannot show it, or
  // when a wide size covers the extension's columns.
  if (!fits || (wide && !ext.empty())) line += " " + Shown(entry.name);
  return line;
}

void WriteDirectoryListing(std::string_view dos_path, const DriveMap& map,
                           const std::string& listing_path) {
  std::string shown(dos_path);
  std::string host = dos_path.empty() ? std::string(".") : ResolvePath(dos_path, map);
  if (dos_path.empty()) {
    // WorkingDirectory's "." stands for a directory it could not name;
    // the header then shows the empty path.
    const std::string cwd = WorkingDirectory();
    if (cwd != ".") shown = cwd;
  }
  RemoveLinkAt(listing_path);
  OutputFile out(listing_path);
  WriteLine(out, " Volume in drive C has no label");
  WriteLine(out, DirectoryHeader(shown));
  WriteLine(out, "");

  // What to list: a directory with its two dot entries, the files that a
  // wildcard in the last component matches, or one named file.
  std::string dir = host;
  std::vector<std::string> names;
  const std::optional<ListedFile> named = ListedFileAt(host);
  if (named && named->is_directory) {
    names = {".", ".."};
    for (std::string& n : NamesIn(dir, "")) names.push_back(std::move(n));
  } else {
    size_t cut = host.rfind('/');
    dir = cut == std::string::npos ? "." : host.substr(0, cut == 0 ? 1 : cut);
    std::string last = cut == std::string::npos ? host : host.substr(cut + 1);
    if (last.find_first_of("*?") != std::string::npos) names = NamesIn(dir, last);
    else if (!IsTemporaryName(last) && named) names = {last};
  }

  uint64_t files = 0, bytes = 0, dirs = 0;
  for (const std::string& name : names) {
    ListingEntry entry;
    if (!EntryOf(dir, name, entry)) continue;
    WriteLine(out, ListingLine(entry));
    if (entry.is_directory) ++dirs;
    else {
      ++files;
      bytes += entry.size;
    }
  }
  if (files + dirs == 0) {
    WriteLine(out, "File not found");
  } else {
    char line[96];
    std::snprintf(line, sizeof line, "%9llu file(s) %14llu bytes", static_cast<unsigned long long>(files),
                  static_cast<unsigned long long>(bytes));
    WriteLine(out, line);
    const unsigned long long free_bytes = FreeBytesIn(dir);
    std::snprintf(line, sizeof line, "%9llu dir(s)  %14llu bytes free", static_cast<unsigned long long>(dirs),
                  free_bytes);
    WriteLine(out, line);
  }
  out.Close();
}

}  // namespace kav
