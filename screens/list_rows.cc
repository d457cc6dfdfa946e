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
constexpr size_t kFixedRowRoom = 8 * RowWriter::kCursorRoom + 2 * RowWriter::kNumberRoom + 160;

// ESC[1m, the cursor at `column` of the row, the colour pair, then `text`
// and a line end: how the counts of a file area row are written.
[[gnu::always_inline]] inline void PutBoldAt(RowWriter& out, long long column, std::string_view colour,
                                             std::string_view text) {
  out.Put(kBoldPiece);
  out.PutCursorTo(column);
  out.Put(colour);
  out.PutShort(text);
  out.Put(kCrLfPiece);
}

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

// Conference and area rows on any screen row, a cursor placement at a
// time.
char* PutConferenceRowAnywhere(char* at, uint64_t n, long long row, const ConferenceListFields& record,
                               const ConferenceCacheView& cache) {
  RowWriter out(at, row);
  out.Put(kBoldPiece);
  out.PutCursorTo(NumberColumn(n));
  out.Put(kColour<1, 0>);
  out.PutNumber(n);
  out.Put(kResetPiece);
  out.Put(kBoldPiece);
  out.PutCursorTo(5);
  out.Put(kColour<2, 0>);
  out.PutField<layout::conference_cache::kNameWidth>(cache.name);
  out.Put(kCrLfPiece);
  out.Put(kResetPiece);
  out.PutCursorTo(44);
  out.Put(kColour<6, 0>);
  if (record.is_networked) {
    out.Put(kBoldPiece);
    out.Put(kColour<6, 0>);
    out.PutField<layout::conference_cache::kNetworkWidth>(cache.network);
  } else {
    out.Put(kResetPiece);
    out.Put(kColour<6, 0>);
    out.Put("LOCAL");
    out.Put(kBoldPiece);
  }
  out.Put(kCrLfPiece);
  if (record.aliases_allowed) {
    out.PutCursorTo(63);
    out.Put(kColour<4, 0>);
    out.PutByte(static_cast<char>(251));
    out.Put(kCrLfPiece);
  }
  // Right-aligned under "Hi Msg#": the text with its sign position ends in
  // column 78, so a non-negative number ends in column 77.
  const int64_t high = record.high_message;
  const long long signed_length = DigitCount(static_cast<uint64_t>(high < 0 ? -high : high)) + 1;
  out.PutCursorTo(79 - signed_length);
  out.Put(kColour<3, 0>);
  out.PutNumber(high);
  out.Put(kCrLfPiece);
  return out.end();
}

char* PutAreaRowAnywhere(char* at, uint64_t n, long long row, const FileAreaListFields& record,
                         const AreaCacheView& cache, bool greyed, int cd_mark_foreground) {
  const std::string_view bytes_text = Trimmed(cache.byte_count_text);
  const std::string_view files_text = Trimmed(cache.file_count_text);
  RowWriter out(at, row);
  out.Put(kBoldPiece);
  out.PutCursorTo(NumberColumn(n));
  out.Put(kColour<1, 0>);
  out.PutNumber(n);
  out.PutCursorTo(5);
  out.Put(kColour<6, 0>);
  out.PutField<layout::area_cache::kNameWidth>(cache.name);
  out.Put(kCrLfPiece);
  if (record.is_cd_rom) {
    out.Put(kBoldPiece);
    out.PutCursorTo(45);
    out.Put(kOnBlue[cd_mark_foreground & 7]);
    out.Put("CD");
  }
  PutBoldAt(out, 80 - static_cast<long long>(bytes_text.size()), kColour<2, 0>, bytes_text);
  PutBoldAt(out, 61 - static_cast<long long>(files_text.size()), kColour<3, 0>, files_text);
  if (greyed) {
    out.PutCursorTo(5);
    out.Put(kColour<0, 0>);
    out.PutField<layout::area_cache::kNameWidth>(cache.name);
    out.Put(kCrLfPiece);
  }
  return out.end();
}

// The pieces of a row that depend only on its screen row, made at compile
// time for rows 0-99 (every row a list uses): each is written with one
// fixed-size copy of Width bytes, of which the first `length` count; the
// row's room takes the bytes written past them, which the next piece
// writes over.
template <size_t Width>
struct RowPiece {
  char bytes[Width];
  size_t length;
};

inline constexpr int kPieceRows = 100;

template <size_t Width, size_t NB, size_t NA>
consteval RowPiece<Width> MakeRowPiece(const char (&before)[NB], int row, const char (&after)[NA]) {
  static_assert(NB - 1 + 2 + NA - 1 <= Width);
  RowPiece<Width> piece{};
  size_t at = 0;
  for (size_t i = 0; i + 1 < NB; ++i) piece.bytes[at++] = before[i];
  if (row >= 10) piece.bytes[at++] = static_cast<char>('0' + row / 10);
  piece.bytes[at++] = static_cast<char>('0' + row % 10);
  for (size_t i = 0; i + 1 < NA; ++i) piece.bytes[at++] = after[i];
  piece.length = at;
  return piece;
}

template <size_t Width, size_t NB, size_t NA>
consteval std::array<RowPiece<Width>, kPieceRows> MakeRowPieces(const char (&before)[NB], const char (&after)[NA]) {
  std::array<RowPiece<Width>, kPieceRows> pieces{};
  for (int row = 0; row < kPieceRows; ++row) pieces[row] = MakeRowPiece<Width>(before, row, after);
  return pieces;
}

#define KAV_ESC "\x1b"
// ESC[1m ESC[row;  -- a bold cursor placement up to its column
constexpr auto kBoldCursor = MakeRowPieces<16>(KAV_ESC "[1m" KAV_ESC "[", ";");
// CR LF, then the same
constexpr auto kLineEndBoldCursor = MakeRowPieces<16>("\r\n" KAV_ESC "[1m" KAV_ESC "[", ";");
// ESC[row;5H ESC[36;40m  -- an area's name
constexpr auto kAreaName = MakeRowPieces<16>(KAV_ESC "[", ";5H" KAV_ESC "[36;40m");
// ESC[0m ESC[1m ESC[row;5H ESC[32;40m  -- a conference's name
constexpr auto kConferenceName = MakeRowPieces<32>(KAV_ESC "[0m" KAV_ESC "[1m" KAV_ESC "[", ";5H" KAV_ESC "[32;40m");
// CR LF ESC[0m ESC[row;44H ESC[36;40m  -- a conference's network
constexpr auto kConferenceNetwork = MakeRowPieces<32>("\r\n" KAV_ESC "[0m" KAV_ESC "[", ";44H" KAV_ESC "[36;40m");
// ESC[row;63H ESC[34;40m, the check mark, CR LF  -- aliases allowed
constexpr auto kAliasMark = MakeRowPieces<32>(KAV_ESC "[", ";63H" KAV_ESC "[34;40m\xfb\r\n");
// ESC[row;  -- a cursor placement up to its column
constexpr auto kCursor = MakeRowPieces<16>(KAV_ESC "[", ";");
#undef KAV_ESC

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
template <size_t Width>
[[gnu::always_inline]] inline char* PutNumberThenName(char* at, uint64_t n, int row,
                                                      const RowPiece<Width>& name_piece) {
  at = PutPiece(at, kBoldCursor[row]);
  at = PutScreenNumber(at, NumberColumn(n));
  at = PutColumnEnd<1>(at);
  at = PutDecimal(at, n);
  return PutPiece(at, name_piece);
}

char* PutConferenceRowOnScreen(char* at, uint64_t n, int row, const ConferenceListFields& record,
                               const ConferenceCacheView& cache) {
  at = PutNumberThenName(at, n, row, kConferenceName[row]);
  at = PutFixedText<layout::conference_cache::kNameWidth>(at, cache.name);
  at = PutPiece(at, kConferenceNetwork[row]);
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
  if (record.aliases_allowed) at = PutPiece(at, kAliasMark[row]);
  // Right-aligned under "Hi Msg#": the text with its sign position ends in
  // column 78, so a non-negative number ends in column 77.
  const int64_t high = record.high_message;
  const long long signed_length = DigitCount(static_cast<uint64_t>(high < 0 ? -high : high)) + 1;
  at = PutPiece(at, kCursor[row]);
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

char* PutAreaRowOnScreen(char* at, uint64_t n, int row, const FileAreaListFields& record, const AreaCacheView& cache,
                         bool greyed, int cd_mark_foreground) {
  const std::string_view bytes_text = Trimmed(cache.byte_count_text);
  const std::string_view files_text = Trimmed(cache.file_count_text);
  at = PutNumberThenName(at, n, row, kAreaName[row]);
  at = PutFixedText<layout::area_cache::kNameWidth>(at, cache.name);
  if (record.is_cd_rom) {
    *at++ = '\r';
    *at++ = '\n';
    at = PutPiece(at, kBoldCursor[row]);
    static constexpr char k45H[] = "45H";
    at = std::copy(k45H, k45H + 3, at);
    const Piece<8>& on_blue = kOnBlue[cd_mark_foreground & 7];
    at = std::copy(on_blue.bytes, on_blue.bytes + sizeof on_blue.bytes, at);
    *at++ = 'C';
    *at++ = 'D';
    at = PutPiece(at, kBoldCursor[row]);
  } else {
    at = PutPiece(at, kLineEndBoldCursor[row]);
  }
  at = PutCount<2>(at, 80 - static_cast<long long>(bytes_text.size()), bytes_text);
  at = PutPiece(at, kLineEndBoldCursor[row]);
  at = PutCount<3>(at, 61 - static_cast<long long>(files_text.size()), files_text);
  *at++ = '\r';
  *at++ = '\n';
  if (greyed) {
    at = PutPiece(at, kCursor[row]);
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
  if (row >= 0 && row < kPieceRows) return PutConferenceRowOnScreen(at, n, static_cast<int>(row), record, cache);
  return PutConferenceRowAnywhere(at, n, row, record, cache);
}

char* PutAreaRow(char* at, uint64_t n, long long row, const FileAreaListFields& record, const AreaCacheView& cache,
                 bool greyed, int cd_mark_foreground) {
  if (row >= 0 && row < kPieceRows)
    return PutAreaRowOnScreen(at, n, static_cast<int>(row), record, cache, greyed, cd_mark_foreground);
  return PutAreaRowAnywhere(at, n, row, record, cache, greyed, cd_mark_foreground);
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
