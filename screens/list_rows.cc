#include "screens/list_rows.h"

#include "screens/vocabulary.h"

namespace kav::screen {

long long NumberColumn(uint64_t n) {
  long long digits = static_cast<long long>(std::to_string(n).size());
  return digits >= 5 ? 1 : 4 - digits;
}

std::string TrimBlanks(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string ConferenceRow(uint64_t n, long long row, const ConferenceRecord& record,
                          const ConferenceCacheRecord& cache) {
  std::string bytes = Escape("1m") + CursorTo(row, NumberColumn(n)) + ColourPair(1, 0) + std::to_string(n) +
                      Escape("0m");
  bytes += Escape("1m") + CursorTo(row, 5) + ColourPair(2, 0) + cache.name + kCrLf;
  bytes += Escape("0m") + CursorTo(row, 44) + ColourPair(6, 0);
  if (record.is_networked)
    bytes += Escape("1m") + ColourPair(6, 0) + cache.network;
  else
    bytes += Escape("0m") + ColourPair(6, 0) + "LOCAL" + Escape("1m");
  bytes += kCrLf;
  if (record.aliases_allowed) bytes += CursorTo(row, 63) + ColourPair(4, 0) + static_cast<char>(251) + kCrLf;
  // Right-aligned under "Hi Msg#": the text with its sign position ends in
  // column 78, so a non-negative number ends in column 77.
  std::string high = std::to_string(record.high_message);
  long long signed_length = static_cast<long long>(high.size()) + (record.high_message < 0 ? 0 : 1);
  bytes += CursorTo(row, 79 - signed_length) + ColourPair(3, 0) + high + kCrLf;
  return bytes;
}

std::string AreaRow(uint64_t n, long long row, const FileAreaRecord& record, const AreaCacheRecord& cache,
                    bool greyed, int cd_mark_foreground) {
  std::string bytes_text = TrimBlanks(cache.byte_count_text);
  std::string files_text = TrimBlanks(cache.file_count_text);
  std::string bytes = Escape("1m") + CursorTo(row, NumberColumn(n)) + ColourPair(1, 0) + std::to_string(n);
  bytes += CursorTo(row, 5) + ColourPair(6, 0) + cache.name + kCrLf;
  if (record.is_cd_rom) bytes += Escape("1m") + CursorTo(row, 45) + ColourPair(cd_mark_foreground, 4) + "CD";
  bytes += Escape("1m") + CursorTo(row, 80 - static_cast<long long>(bytes_text.size())) + ColourPair(2, 0) +
           bytes_text + kCrLf;
  bytes += Escape("1m") + CursorTo(row, 61 - static_cast<long long>(files_text.size())) + ColourPair(3, 0) +
           files_text + kCrLf;
  if (greyed) bytes += CursorTo(row, 5) + ColourPair(0, 0) + cache.name + kCrLf;
  return bytes;
}

}  // namespace kav::screen
