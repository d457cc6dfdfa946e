#include "screens/list_writers.h"

#include <limits>

#include "common/area_caches.h"
#include "common/number_text.h"
#include "common/progress_line.h"
#include "screens/list_rows.h"

namespace kav::screen {

namespace {

// Right-aligned so that its last character lands in column `last`.
std::string RightAligned(long long row, long long last, int foreground, const std::string& text) {
  return Escape("1m") + CursorTo(row, last + 1 - static_cast<long long>(text.size())) + ColourPair(foreground, 0) +
         text + kCrLf;
}

// Adds an area's count to a total without wrapping round: a damaged cache
// can claim more than 64 bits hold, and the total then stays at the limit.
int64_t AddCount(int64_t total, int64_t count) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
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
  out.Write(TopOfFileSequence() + title_line + MessageHeadingLine() + kCrLf);
  int slot = 0;
  for (uint64_t n = 1; n <= input.count; ++n) {
    ShowProgress(console, {10, 2, rules.progress_text}, n);
    ConferenceRecord record = input.conferences.Read(n);
    if (!rules.listed(n, record)) continue;
    out.Write(ConferenceRow(n, kFirstRow + slot, record, cache.Read(n)));
    if (++slot < kRowsPerPage) continue;
    if (n + 1 > input.count) break;
    out.Write(std::string(kCrLf) + PageBreakSequence());
    slot = 0;
  }
  out.Write(MessageCreditLine() + EndOfListLine() + kCrLf);
}

void WriteFileAreaList(ByteSink& out, Console& console, const FileAreaListInput& input, const AreaCache& cache,
                       const FileAreaListRules& rules) {
  int64_t byte_total = 0, file_total = 0;
  out.Write(TopOfFileSequence() + TitleLine(input.title) + FileHeadingLine() + kCrLf);
  long long row = kFirstRow;
  for (uint64_t n = 1; n <= input.count; ++n) {
    ShowProgress(console, {11, 11, rules.progress_text}, n);
    FileAreaRecord record = input.areas.Read(n);
    AreaView view = rules.view(n, record);
    if (view == AreaView::kLeftOut) continue;
    AreaCacheRecord counts = cache.Read(n);
    byte_total = AddCount(byte_total, TrueCount(counts.byte_count, counts.byte_count_text));
    file_total = AddCount(file_total, TrueCount(counts.file_count, counts.file_count_text));
    out.Write(AreaRow(n, row, record, counts, view == AreaView::kGreyed, rules.cd_mark_foreground));
    if (n + 1 > input.count) break;
    if (++row > kFirstRow + kRowsPerPage - 1) {
      out.Write(PageBreakSequence());
      row = kFirstRow;
    }
  }
  out.Write(FileListFooter(row + 1, byte_total, file_total));
}

std::string FileListFooter(long long row, int64_t byte_total, int64_t file_total) {
  return FileCreditLine(row) + Escape("1m") + CursorTo(row, 40) + ColourPair(4, 0) + "TOTALS >" + kCrLf +
         RightAligned(row, 79, 2, GroupDigits(std::to_string(byte_total))) +
         RightAligned(row, 60, 3, GroupDigits(std::to_string(file_total))) + EndOfListLine() + kCrLf;
}

}  // namespace kav::screen
