#include "screens/list_rows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && defined(__x86_64__)
#include <immintrin.h>
#endif

#include "common/decimal_digits.h"
#include "common/record_layout.h"
#include "screens/escape_pieces.h"
#include "screens/row_text.h"
#include "screens/row_writer.h"

namespace kav::screen {

namespace {

// The colour pair (f, 4): the CD mark's foreground is the program's, on blue.
constexpr Piece<8> kOnBlue[8] = {ColourPiece(0, 4), ColourPiece(1, 4), ColourPiece(2, 4), ColourPiece(3, 4),
                                 ColourPiece(4, 4), ColourPiece(5, 4), ColourPiece(6, 4), ColourPiece(7, 4)};

// Room for a row's fixed pieces: at most eight cursor placements and two
// numbers, and less than 160 bytes of escape pieces and fixed texts. The
// texts from the caches come on top.
constexpr size_t kNumberRoom = 21;                                     // the digits and sign of any 64-bit number
constexpr size_t kCursorRoom = 2 + kNumberRoom + 1 + kNumberRoom + 1;  // ESC [ row ; column H
constexpr size_t kFixedRowRoom = 8 * kCursorRoom + 2 * kNumberRoom + 160;

// Appends a row through `put`, which writes it into room made for it.
template <typename Put>
void AppendRow(std::string& out, size_t room, Put put) {
  const size_t at = out.size();
  out.resize(at + room);
  out.resize(static_cast<size_t>(put(out.data() + at) - out.data()));
}

// TrimBlanks, kept inline in the row writers below. A count text of the
// cache's width is classified with two overlapping 16-byte compares: the
// first and last bytes that are not blanks bound the text.
[[gnu::always_inline]] inline std::string_view Trimmed(std::string_view text) {
#if defined(__SSE2__) && defined(__x86_64__)
  constexpr size_t kWidth = layout::area_cache::kCountTextWidth;
  static_assert(kWidth > 16 && kWidth <= 32);
  if (text.size() == kWidth) {
    const __m128i blanks = _mm_set1_epi8(' ');
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data()));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + kWidth - 16));
    const uint32_t blank = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, blanks))) |
                           static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, blanks))) << (kWidth - 16);
    const uint32_t other = ~blank & ((uint32_t{1} << kWidth) - 1);
    if (other == 0) return text.substr(kWidth);
    const int first = std::countr_zero(other), last = 31 - std::countl_zero(other);
    return text.substr(static_cast<size_t>(first), static_cast<size_t>(last + 1 - first));
  }
#endif
  const char* first = text.data();
  const char* end = first + text.size();
  if constexpr (std::endian::native == std::endian::little) {
    // Count texts are right-aligned in 25 bytes: the leading blanks are
    // passed eight at a time, the first other byte found by its bit.
    constexpr uint64_t kBlanks = 0x2020202020202020;
    for (uint64_t word; end - first >= 8; first += 8) {
      std::memcpy(&word, first, sizeof word);
      if (word != kBlanks) {
        first += std::countr_zero(word ^ kBlanks) / 8;
        break;
      }
    }
  }
  while (first != end && *first == ' ') ++first;
  while (end != first && end[-1] == ' ') --end;
  return {first, static_cast<size_t>(end - first)};
}

}  // namespace

long long NumberColumn(uint64_t n) {
  const int digits = DigitCount(n);
  return digits >= 5 ? 1 : 4 - digits;
}

std::string_view TrimBlanks(std::string_view text) { return Trimmed(text); }

size_t ConferenceRowRoom(const ConferenceCacheView& cache) {
  return kFixedRowRoom + cache.name.size() + cache.network.size();
}

size_t AreaRowRoom(const AreaCacheView& cache) {
  return kFixedRowRoom + 2 * cache.name.size() + cache.byte_count_text.size() + cache.file_count_text.size();
}

namespace {

// The pieces of a row that depend only on its screen row. Each is written
// with one fixed-size copy of Width bytes, of which the first `length`
// count; the row's room takes the bytes written past them, which the next
// piece writes over.
template <size_t Width>
struct RowPiece {
  char bytes[Width];
  size_t length;
};

// `before`, the row's number, then `after`.
template <size_t Width, size_t NB, size_t NA>
constexpr RowPiece<Width> MakeRowPiece(const char (&before)[NB], long long row, const char (&after)[NA]) {
  RowPiece<Width> piece{};
  size_t at = 0;
  for (size_t i = 0; i + 1 < NB; ++i) piece.bytes[at++] = before[i];
  char digits[20] = {};
  size_t count = 0;
  for (unsigned long long value = row < 0 ? 0ull - static_cast<unsigned long long>(row) : row; value != 0 || count == 0;
       value /= 10)
    digits[count++] = static_cast<char>('0' + value % 10);
  if (row < 0) piece.bytes[at++] = '-';
  while (count > 0) piece.bytes[at++] = digits[--count];
  for (size_t i = 0; i + 1 < NA; ++i) piece.bytes[at++] = after[i];
  piece.length = at;
  return piece;
}

// The pieces of the rows on one screen row: the short ones in copies of
// Narrow bytes, the long ones of Wide.
template <size_t Narrow, size_t Wide>
struct ScreenRowPieces {
  RowPiece<Narrow> bold_cursor;           // ESC[1m ESC[row;  -- a bold cursor placement up to its column
  RowPiece<Narrow> line_end_bold_cursor;  // CR LF, then the same
  RowPiece<Narrow> cursor;                // ESC[row;  -- a cursor placement up to its column
  RowPiece<Narrow> area_name;             // ESC[row;5H ESC[36;40m  -- an area's name
  RowPiece<Wide> conference_name;         // ESC[0m ESC[1m ESC[row;5H ESC[32;40m
  RowPiece<Wide> conference_network;      // CR LF ESC[0m ESC[row;44H ESC[36;40m
  RowPiece<Wide> alias_mark;              // ESC[row;63H ESC[34;40m, the check mark, CR LF
};

#define KAV_ESC "\x1b"
template <size_t Narrow, size_t Wide>
constexpr ScreenRowPieces<Narrow, Wide> MakeScreenRowPieces(long long row) {
  return {MakeRowPiece<Narrow>(KAV_ESC "[1m" KAV_ESC "[", row, ";"),
          MakeRowPiece<Narrow>("\r\n" KAV_ESC "[1m" KAV_ESC "[", row, ";"),
          MakeRowPiece<Narrow>(KAV_ESC "[", row, ";"),
          MakeRowPiece<Narrow>(KAV_ESC "[", row, ";5H" KAV_ESC "[36;40m"),
          MakeRowPiece<Wide>(KAV_ESC "[0m" KAV_ESC "[1m" KAV_ESC "[", row, ";5H" KAV_ESC "[32;40m"),
          MakeRowPiece<Wide>("\r\n" KAV_ESC "[0m" KAV_ESC "[", row, ";44H" KAV_ESC "[36;40m"),
          MakeRowPiece<Wide>(KAV_ESC "[", row, ";63H" KAV_ESC "[34;40m\xfb\r\n")};
}
#undef KAV_ESC

// Rows 0-99 (every row a list uses), made at compile time: a piece there
// holds two digits of row at most, in 16 or 32 bytes.
inline constexpr int kTableRows = 100;
constexpr auto kTableRowPieces = [] {
  std::array<ScreenRowPieces<16, 32>, kTableRows> rows{};
  for (int row = 0; row < kTableRows; ++row) rows[row] = MakeScreenRowPieces<16, 32>(row);
  return rows;
}();

// H and a colour pair, ending a cursor placement: 9 bytes of 16.
template <int Foreground>
inline constexpr char kColumnEnd[16] = {'H', '\x1b', '[', '3', static_cast<char>('0' + Foreground), ';', '4', '0', 'm'};
constexpr size_t kColumnEndLength = 9;

template <size_t Width>
[[gnu::always_inline]] inline char* PutPiece(char* at, const RowPiece<Width>& piece) {
  std::memcpy(at, piece.bytes, Width);
  return at + piece.length;
}

template <int Foreground>
[[gnu::always_inline]] inline char* PutColumnEnd(char* at) {
  std::memcpy(at, kColumnEnd<Foreground>, sizeof kColumnEnd<Foreground>);
  return at + kColumnEndLength;
}

// A list number's column, its number in colour, and the name's cursor
// placement: how both rows begin.
template <typename Pieces, size_t Width>
[[gnu::always_inline]] inline char* PutNumberThenName(char* at, uint64_t n, const Pieces& pieces,
                                                      const RowPiece<Width>& name_piece) {
  at = PutPiece(at, pieces.bold_cursor);
  at = PutScreenNumber(at, NumberColumn(n));
  at = PutColumnEnd<1>(at);
  at = PutDecimal(at, n);
  return PutPiece(at, name_piece);
}

template <typename Pieces>
char* PutConferenceRowWith(char* at, uint64_t n, const Pieces& pieces, const ConferenceListFields& record,
                           const ConferenceCacheView& cache) {
  at = PutNumberThenName(at, n, pieces, pieces.conference_name);
  at = PutFixedText<layout::conference_cache::kNameWidth>(at, cache.name);
  at = PutPiece(at, pieces.conference_network);
  if (record.is_networked) {
    at = std::copy(kBoldPiece.bytes, kBoldPiece.bytes + sizeof kBoldPiece.bytes, at);
    at = std::copy(kColour<6, 0>.bytes, kColour<6, 0>.bytes + sizeof kColour<6, 0>.bytes, at);
    at = PutFixedText<layout::conference_cache::kNetworkWidth>(at, cache.network);
  } else {
    static constexpr char kLocal[] = "\x1b[0m\x1b[36;40mLOCAL\x1b[1m";
    std::memcpy(at, kLocal, sizeof kLocal - 1);
    at += sizeof kLocal - 1;
  }
  *at++ = '\r';
  *at++ = '\n';
  if (record.aliases_allowed) at = PutPiece(at, pieces.alias_mark);
  // Right-aligned under "Hi Msg#": the text with its sign position ends in
  // column 78, so a non-negative number ends in column 77.
  const int64_t high = record.high_message;
  const long long signed_length = DigitCount(static_cast<uint64_t>(high < 0 ? -high : high)) + 1;
  at = PutPiece(at, pieces.cursor);
  at = PutScreenNumber(at, 79 - signed_length);
  at = PutColumnEnd<3>(at);
  at = PutDecimal(at, high);
  *at++ = '\r';
  *at++ = '\n';
  return at;
}

// ESC[1m, the cursor at `column` and the colour, then `text` and CR LF:
// how the counts of a file area row are written (the piece before it
// holds its ESC[1m and cursor placement up to the column).
template <int Foreground>
[[gnu::always_inline]] inline char* PutCount(char* at, long long column, std::string_view text) {
  at = PutScreenNumber(at, column);
  at = PutColumnEnd<Foreground>(at);
  return PutShortText(at, text);
}

template <typename Pieces>
char* PutAreaRowWith(char* at, uint64_t n, const Pieces& pieces, const FileAreaListFields& record,
                     const AreaCacheView& cache, bool greyed, int cd_mark_foreground) {
  const std::string_view bytes_text = Trimmed(cache.byte_count_text);
  const std::string_view files_text = Trimmed(cache.file_count_text);
  at = PutNumberThenName(at, n, pieces, pieces.area_name);
  at = PutFixedText<layout::area_cache::kNameWidth>(at, cache.name);
  if (record.is_cd_rom) {
    *at++ = '\r';
    *at++ = '\n';
    at = PutPiece(at, pieces.bold_cursor);
    static constexpr char k45H[] = "45H";
    at = std::copy(k45H, k45H + 3, at);
    const Piece<8>& on_blue = kOnBlue[cd_mark_foreground & 7];
    at = std::copy(on_blue.bytes, on_blue.bytes + sizeof on_blue.bytes, at);
    *at++ = 'C';
    *at++ = 'D';
    at = PutPiece(at, pieces.bold_cursor);
  } else {
    at = PutPiece(at, pieces.line_end_bold_cursor);
  }
  at = PutCount<2>(at, 80 - static_cast<long long>(bytes_text.size()), bytes_text);
  at = PutPiece(at, pieces.line_end_bold_cursor);
  at = PutCount<3>(at, 61 - static_cast<long long>(files_text.size()), files_text);
  *at++ = '\r';
  *at++ = '\n';
  if (greyed) {
    at = PutPiece(at, pieces.cursor);
    *at++ = '5';
    at = PutColumnEnd<0>(at);
    at = PutFixedText<layout::area_cache::kNameWidth>(at, cache.name);
    *at++ = '\r';
    *at++ = '\n';
  }
  return at;
}

}  // namespace

char* PutConferenceRow(char* at, uint64_t n, long long row, const ConferenceListFields& record,
                       const ConferenceCacheView& cache) {
  if (row >= 0 && row < kTableRows) return PutConferenceRowWith(at, n, kTableRowPieces[row], record, cache);
  return PutConferenceRowWith(at, n, MakeScreenRowPieces<48, 48>(row), record, cache);
}

char* PutAreaRow(char* at, uint64_t n, long long row, const FileAreaListFields& record, const AreaCacheView& cache,
                 bool greyed, int cd_mark_foreground) {
  if (row >= 0 && row < kTableRows)
    return PutAreaRowWith(at, n, kTableRowPieces[row], record, cache, greyed, cd_mark_foreground);
  return PutAreaRowWith(at, n, MakeScreenRowPieces<48, 48>(row), record, cache, greyed, cd_mark_foreground);
}

void AppendConferenceRow(std::string& out, uint64_t n, long long row, const ConferenceListFields& record,
                         const ConferenceCacheRecord& cache) {
  const ConferenceCacheView view = ViewOf(cache);
  AppendRow(out, ConferenceRowRoom(view), [&](char* at) { return PutConferenceRow(at, n, row, record, view); });
}

void AppendAreaRow(std::string& out, uint64_t n, long long row, const FileAreaListFields& record,
                   const AreaCacheRecord& cache, bool greyed, int cd_mark_foreground) {
  const AreaCacheView view = ViewOf(cache);
  AppendRow(out, AreaRowRoom(view),
            [&](char* at) { return PutAreaRow(at, n, row, record, view, greyed, cd_mark_foreground); });
}

std::string ConferenceRow(uint64_t n, long long row, const ConferenceListFields& record,
                          const ConferenceCacheRecord& cache) {
  std::string out;
  AppendConferenceRow(out, n, row, record, cache);
  return out;
}

std::string AreaRow(uint64_t n, long long row, const FileAreaListFields& record, const AreaCacheRecord& cache,
                    bool greyed, int cd_mark_foreground) {
  std::string out;
  AppendAreaRow(out, n, row, record, cache, greyed, cd_mark_foreground);
  return out;
}

}  // namespace kav::screen
