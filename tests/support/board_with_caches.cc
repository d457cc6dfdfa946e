/*
 * Lays the two cache files into a board's directory once the board itself is written. Each file is
 * built whole in memory, one fixed-length record per conference or area in board order, so record
 * n starts at (n - 1) times its length. Nothing is shared between the two builders but the board
 * they read.
 */
#include "support/board_with_caches.h"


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

std::string AreaCacheBytes(const mkboard::Board& board, const std::vector<CachedAreaCounts>& counts) {
  std::string bytes;
  for (size_t i = 0; i < board.areas.size(); ++i) {
    // The loop runs over the areas, so counts beyond the last area are ignored.
    const CachedAreaCounts c = i < counts.size() ? counts[i] : CachedAreaCounts{};
    // Zeroed first, so bytes of the slot that the encoder leaves alone are written as zeros.
    unsigned char slot[layout::area_cache::kSlotLength] = {};
    // Numbers and their texts come from the same counts, so they cannot disagree.
    EncodeAreaCache({c.bytes, c.files, board.areas[i].name, FormatCountField(c.bytes), FormatCountField(c.files)},
                    slot);
    bytes.append(reinterpret_cast<const char*>(slot), sizeof slot);
  }
  return bytes;
}

}  // namespace

void WriteBoardWithCaches(const mkboard::Board& board, const std::vector<CachedAreaCounts>& counts,
                          const std::string& dir) {
  mkboard::WriteBoard(board, dir);
  WriteFile(dir + "/" + kConferenceCacheName, ConferenceCacheBytes(board));
  WriteFile(dir + "/" + kAreaCacheName, AreaCacheBytes(board, counts));
}

}  // namespace kav::test
