/*
 * Writes the two list screens: a top with title and headings, a row for each record the caller's
 * rules let through, page breaks, and a footer. Each list has one overload that opens the cache
 * from its path and one that works on an open cache, so that several lists can share it. Rows go
 * straight into room taken from RowBlocks, and the file area list also sums its counts for the
 * footer.
 */
#include "screens/list_writers.h"

#include <algorithm>
#include <limits>

#include "common/area_caches.h"
#include "common/number_text.h"
#include "common/progress_line.h"
#include "screens/escape_pieces.h"
#include "screens/list_rows.h"
#include "screens/row_blocks.h"
#include "screens/row_text.h"

namespace kav::screen {

namespace {

// Bold, right-aligned so that its last character lands in column `last`.
void AppendRightAligned(std::string& out, long long row, long long last, std::string_view colour,
                        const std::string& text) {
  out.append(kBoldPiece);
  // The start column is last + 1 less the length: "TOTALS >" has 8 characters, so with last at 47
  // it fills columns 40 to 47.
  AppendCursorTo(out, row, last + 1 - static_cast<long long>(text.size()));
  out.append(colour);
  out.append(text);
  out.append(kCrLfPiece);
}

// Adds an area's count to a total without wrapping round: a damaged cache
// can claim more than 64 bits hold, and the total then stays at the limit.
int64_t AddCount(int64_t total, int64_t count) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
  // Compares with the limit less the count, because adding first could overflow, which is
  // undefined for signed integers. With a total of kMax - 5, a count of 5 is added and reaches
  // kMax exactly, while 6 is cut to it.
  if (count > 0 && total > kMax - count) return kMax;
  if (count < 0 && total < kMin - count) return kMin;
  return total + count;
}

}  // namespace

void WriteMessageList(ByteSink& out, Console& console, const std::string& title_line,
                      const MessageListInput& input, const MessageListRules& rules) {
  const ConferenceCache cache(input.cache_path);
  WriteMessageList(out, console, title_line, input, cache, rules);
}

void WriteFileAreaList(ByteSink& out, Console& console, const FileAreaListInput& input,
                       const FileAreaListRules& rules) {
  const AreaCache cache(input.cache_path);
  WriteFileAreaList(out, console, input, cache, rules);
}

void WriteMessageList(ByteSink& out, Console& console, const std::string& title_line,
                      const MessageListInput& input, const ConferenceCache& cache, const MessageListRules& rules) {
  RowBlocks blocks(out);
  blocks.Append(TopOfFileSequence() + title_line + MessageHeadingLine() + kCrLf);
  const std::string& page_break = PageBreakSequence();
  // Counts rows on the current page, not records, so conferences left out leave no gaps on the
  // screen.
  int slot = 0;
  ProgressEcho progress(console, {10, 2, rules.progress_text});
  for (uint64_t n = 1; n <= input.count; ++n) {
    progress.Show(n);
    const ConferenceListFields record = DecodeConferenceListFields(input.conferences.Bytes(n));
    if (!rules.listed(n, record)) continue;
    const ConferenceCacheView names = ViewConferenceCache(cache.Bytes(n));
    // Takes room for the row and a possible page break together, since both are written through
    // the same pointer before Advance is told where the bytes end.
    char* at = blocks.Room(ConferenceRowRoom(names) + kCrLfPiece.size() + page_break.size());
    at = PutConferenceRow(at, n, kFirstRow + slot, record, names);
    // No break follows the last record, so a list that ends on a full page goes straight on to its
    // credit line.
    if (++slot == kRowsPerPage && n + 1 <= input.count) {
      at = std::copy(kCrLfPiece.begin(), kCrLfPiece.end(), at);
      at = std::copy(page_break.begin(), page_break.end(), at);
      slot = 0;
    }
    blocks.Advance(at);
    blocks.RowDone();
  }
  progress.HandOn();
  // The records are read: their windows' blocks serve the next list.
  input.conferences.ReleaseWindow();
  cache.ReleaseWindow();
  blocks.Append(MessageCreditLine() + EndOfListLine() + kCrLf);
  blocks.HandOn();
}

void WriteFileAreaList(ByteSink& out, Console& console, const FileAreaListInput& input, const AreaCache& cache,
                       const FileAreaListRules& rules) {
  int64_t byte_total = 0, file_total = 0;
  RowBlocks blocks(out);
  blocks.Append(TopOfFileSequence() + TitleLine(input.title) + FileHeadingLine() + kCrLf);
  const std::string& page_break = PageBreakSequence();
  long long row = kFirstRow;
  ProgressEcho progress(console, {11, 11, rules.progress_text});
  for (uint64_t n = 1; n <= input.count; ++n) {
    progress.Show(n);
    const FileAreaListFields record = DecodeFileAreaListFields(input.areas.Bytes(n));
    const AreaView view = rules.view(n, record);
    // Skips the totals too: an area left out adds nothing to them, while a greyed one counts in
    // full.
    if (view == AreaView::kLeftOut) continue;
    const AreaCacheView counts = ViewAreaCache(cache.Bytes(n));
    byte_total = AddCount(byte_total, TrueCount(counts.byte_count, counts.byte_count_text));
    file_total = AddCount(file_total, TrueCount(counts.file_count, counts.file_count_text));
    char* at = blocks.Room(AreaRowRoom(counts) + page_break.size());
    at = PutAreaRow(at, n, row, record, counts, view == AreaView::kGreyed, rules.cd_mark_foreground);
    const bool last = n + 1 > input.count;
    // For the last record row stays where it is, so the footer, given row + 1, starts on the line
    // below it. Earlier records move row on, back to kFirstRow once kRowsPerPage rows are filled.
    if (!last && ++row > kFirstRow + kRowsPerPage - 1) {
      at = std::copy(page_break.begin(), page_break.end(), at);
      row = kFirstRow;
    }
    blocks.Advance(at);
    blocks.RowDone();
    if (last) break;
  }
  progress.HandOn();
  input.areas.ReleaseWindow();
  cache.ReleaseWindow();
  blocks.Append(FileListFooter(row + 1, byte_total, file_total));
  blocks.HandOn();
}

std::string FileListFooter(long long row, int64_t byte_total, int64_t file_total) {
  std::string bytes = FileCreditLine(row);
  AppendRightAligned(bytes, row, 47, kColour<4, 0>, "TOTALS >");
  // Ends in column 79, and the file total in 60, the same columns in which the area rows end their
  // counts.
  AppendRightAligned(bytes, row, 79, kColour<2, 0>, GroupDigits(std::to_string(byte_total)));
  AppendRightAligned(bytes, row, 60, kColour<3, 0>, GroupDigits(std::to_string(file_total)));
  bytes.append(EndOfListLine());
  bytes.append(kCrLfPiece);
  return bytes;
}

}  // namespace kav::screen
