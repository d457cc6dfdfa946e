#include "support/board_with_caches.h"

#include <algorithm>
#include <filesystem>

#include "common/area_caches.h"
#include "common/number_text.h"
#include "common/record_layout.h"
#include "support/temp_dir.h"

namespace kav::test {

namespace {

std::string ConferenceCacheBytes(const mkboard::Board& board) {
  std::string bytes;
  for (const mkboard::Conference& c : board.conferences) {
    unsigned char record[layout::conference_cache::kRecordLength];
    EncodeConferenceCache({c.name, c.network}, record);
    bytes.append(reinterpret_cast<const char*>(record), sizeof record);
  }
  return bytes;
}

std::string AreaCacheBytes(const mkboard::Board& board, const std::vector<AreaCounts>& counts) {
  std::string bytes;
  for (size_t i = 0; i < board.areas.size(); ++i) {
    const AreaCounts c = i < counts.size() ? counts[i] : AreaCounts{};
    unsigned char slot[layout::area_cache::kSlotLength] = {};
    EncodeAreaCache({c.bytes, c.files, board.areas[i].name, FormatCountField(c.bytes), FormatCountField(c.files)},
                    slot);
    bytes.append(reinterpret_cast<const char*>(slot), sizeof slot);
  }
  return bytes;
}

}  // namespace

void WriteBoardWithCaches(const mkboard::Board& board, const std::vector<AreaCounts>& counts,
                          const std::string& dir) {
  mkboard::WriteBoard(board, dir);
  WriteFile(dir + "/" + kConferenceCacheName, ConferenceCacheBytes(board));
  WriteFile(dir + "/" + kAreaCacheName, AreaCacheBytes(board, counts));
}

std::vector<std::string> EntryNames(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(dir, missing))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kav::test
