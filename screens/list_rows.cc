#include "screens/list_rows.h"

#include "screens/escape_pieces.h"
#include "screens/row_text.h"

namespace kav::screen {

namespace {

// The colour pair (f, 4): the CD mark's foreground is the program's, on blue.
constexpr Piece<8> kOnBlue[8] = {ColourPiece(0, 4), ColourPiece(1, 4), ColourPiece(2, 4), ColourPiece(3, 4),
                                 ColourPiece(4, 4), ColourPiece(5, 4), ColourPiece(6, 4), ColourPiece(7, 4)};

// ESC[1m, the cursor at (row, column), the colour pair, then `text` and a
// line end: how the counts of a file area row are written.
void AppendBoldAt(std::string& out, long long row, long long column, std::string_view colour,
                  std::string_view text) {
  out.append(kBoldPiece);
  AppendCursorTo(out, row, column);
  out.append(colour);
  out.append(text);
  out.append(kCrLfPiece);
}

}  // namespace

long long NumberColumn(uint64_t n) {
  const int digits = DigitCount(n);
  return digits >= 5 ? 1 : 4 - digits;
}

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void AppendConferenceRow(std::string& out, uint64_t n, long long row, const ConferenceRecord& record,
                         const ConferenceCacheRecord& cache) {
  out.append(kBoldPiece);
  AppendCursorTo(out, row, NumberColumn(n));
  out.append(kColour<1, 0>);
  AppendNumber(out, n);
  out.append(kResetPiece);
  out.append(kBoldPiece);
  AppendCursorTo(out, row, 5);
  out.append(kColour<2, 0>);
  out.append(cache.name);
  out.append(kCrLfPiece);
  out.append(kResetPiece);
  AppendCursorTo(out, row, 44);
  out.append(kColour<6, 0>);
  if (record.is_networked) {
    out.append(kBoldPiece);
    out.append(kColour<6, 0>);
    out.append(cache.network);
  } else {
    out.append(kResetPiece);
    out.append(kColour<6, 0>);
    out.append("LOCAL");
    out.append(kBoldPiece);
  }
  out.append(kCrLfPiece);
  if (record.aliases_allowed) {
    AppendCursorTo(out, row, 63);
    out.append(kColour<4, 0>);
    out.push_back(static_cast<char>(251));
    out.append(kCrLfPiece);
  }
  // Right-aligned under "Hi Msg#": the text with its sign position ends in
  // column 78, so a non-negative number ends in column 77.
  const int64_t high = record.high_message;
  const long long signed_length = DigitCount(static_cast<uint64_t>(high < 0 ? -high : high)) + 1;
  AppendCursorTo(out, row, 79 - signed_length);
  out.append(kColour<3, 0>);
  AppendNumber(out, high);
  out.append(kCrLfPiece);
}

void AppendAreaRow(std::string& out, uint64_t n, long long row, const FileAreaRecord& record,
                   const AreaCacheRecord& cache, bool greyed, int cd_mark_foreground) {
  const std::string_view bytes_text = TrimBlanks(cache.byte_count_text);
  const std::string_view files_text = TrimBlanks(cache.file_count_text);
  out.append(kBoldPiece);
  AppendCursorTo(out, row, NumberColumn(n));
  out.append(kColour<1, 0>);
  AppendNumber(out, n);
  AppendCursorTo(out, row, 5);
  out.append(kColour<6, 0>);
  out.append(cache.name);
  out.append(kCrLfPiece);
  if (record.is_cd_rom) {
    out.append(kBoldPiece);
    AppendCursorTo(out, row, 45);
    out.append(kOnBlue[cd_mark_foreground & 7]);
    out.append("CD");
  }
  AppendBoldAt(out, row, 80 - static_cast<long long>(bytes_text.size()), kColour<2, 0>, bytes_text);
  AppendBoldAt(out, row, 61 - static_cast<long long>(files_text.size()), kColour<3, 0>, files_text);
  if (greyed) {
    AppendCursorTo(out, row, 5);
    out.append(kColour<0, 0>);
    out.append(cache.name);
    out.append(kCrLfPiece);
  }
}

std::string ConferenceRow(uint64_t n, long long row, const ConferenceRecord& record,
                          const ConferenceCacheRecord& cache) {
  std::string out;
  AppendConferenceRow(out, n, row, record, cache);
  return out;
}

std::string AreaRow(uint64_t n, long long row, const FileAreaRecord& record, const AreaCacheRecord& cache,
                    bool greyed, int cd_mark_foreground) {
  std::string out;
  AppendAreaRow(out, n, row, record, cache, greyed, cd_mark_foreground);
  return out;
}

}  // namespace kav::screen
