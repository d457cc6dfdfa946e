// The two list writers, shared by the caller lists and the level lists: the
// opening, the rows 19 to a page, the page breaks, the totals and the
// footer. The program supplies the rules (list_rules.h).
#pragma once

#include <cstdint>
#include <string>

#include "common/area_caches.h"
#include "common/host_records.h"
#include "host/console.h"
#include "host/output_file.h"
#include "screens/list_rules.h"
#include "screens/vocabulary.h"

namespace kav::screen {

inline constexpr int kRowsPerPage = 19;
inline constexpr long long kFirstRow = 3;

// What both writers read: the open host file, its record count, the cache
// in the working directory and the console for the progress lines.
struct MessageListInput {
  const ConferenceFile& conferences;
  uint64_t count;
  std::string cache_path;  // host path of messconf.krd
};

struct FileAreaListInput {
  const FileAreaFile& areas;
  uint64_t count;
  std::string cache_path;  // host path of filearea.krd
  std::string title;       // FileListTitle
};

// Writes the message conference list; `title_line` was built before (its
// failure for a long title comes before any list is written).
void WriteMessageList(ByteSink& out, Console& console, const std::string& title_line,
                      const MessageListInput& input, const MessageListRules& rules);

// Writes the file area list with its totals.
void WriteFileAreaList(ByteSink& out, Console& console, const FileAreaListInput& input,
                       const FileAreaListRules& rules);

// The same from a cache opened before, for a run that writes several
// lists from one reading of its files (the input's cache path is unused).
void WriteMessageList(ByteSink& out, Console& console, const std::string& title_line,
                      const MessageListInput& input, const ConferenceCache& cache, const MessageListRules& rules);
void WriteFileAreaList(ByteSink& out, Console& console, const FileAreaListInput& input, const AreaCache& cache,
                       const FileAreaListRules& rules);

// The totals and footer of the file area list on row `row`, then the
// end-of-list line.
std::string FileListFooter(long long row, int64_t byte_total, int64_t file_total);

}  // namespace kav::screen
