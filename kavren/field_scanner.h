// The field read of the area file lists and the captured listing, built for
// speed: it gives the same fields as ItemReader::ReadText called until
// AtEnd(), but works on the input's buffered blocks and hands over only each
// field's head (field_head.h), so a list is never copied and no byte is read
// twice on the usual path.
//
// The usual field (no quote at its start, no NUL, no Ctrl-Z, no LF without
// a CR before it, ended by a comma or a CR inside the buffered block) is
// found with one vector search for its end and handed over in place. Every
// other field is read byte by byte by the same rules as the item read; the
// fuzz target checks that both ways agree on any input.
//
// `Input` is TextInput or anything with its block calls: Begin(), End(),
// Advance(n), and the byte calls Peek() and Get() that give -1 at the end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kavren/area_counts.h"
#include "kavren/field_head.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kav {

namespace field_bytes {
inline constexpr int kEnd = -1;
inline constexpr unsigned char kLf = 10, kCr = 13, kCtrlZ = 26, kBlank = 32, kTab = 9, kQuote = 34,
                               kComma = 44;

// The bytes that can end or interrupt an unquoted field: comma, CR, LF, NUL
// and Ctrl-Z.
inline bool StopsField(unsigned char c) {
  constexpr uint32_t kLowStops = (1u << 0) | (1u << kLf) | (1u << kCr) | (1u << kCtrlZ);
  return c == kComma || (c <= kCtrlZ && ((kLowStops >> c) & 1u));
}

// The first byte in [p, end) for which StopsField holds, or `end`.
inline const unsigned char* FindStop(const unsigned char* p, const unsigned char* end) {
#if defined(__SSE2__)
  // Sixteen bytes at a time: every byte up to Ctrl-Z, and the comma, is a
  // candidate; the few control bytes among them that are no stop (a tab)
  // are passed over one by one.
  const __m128i ctrl_z = _mm_set1_epi8(static_cast<char>(kCtrlZ));
  const __m128i comma = _mm_set1_epi8(static_cast<char>(kComma));
  while (end - p >= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(x, ctrl_z), x);
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(low, _mm_cmpeq_epi8(x, comma))));
    while (mask != 0) {
      const unsigned i = static_cast<unsigned>(__builtin_ctz(mask));
      if (StopsField(p[i])) return p + i;
      mask &= mask - 1;
    }
    p += 16;
  }
#endif
  while (p != end && !StopsField(*p)) ++p;
  return p;
}
}  // namespace field_bytes

template <typename Input>
class FieldScanner {
 public:
  explicit FieldScanner(Input& input) : in_(input) {}

  // Reads the next field into `field`; false at the end of the file (only
  // blanks left, or Ctrl-Z). `field` stays valid until the next call.
  bool Next(FieldHead& field);

 private:
  // The first head characters of a field read byte by byte, and its length
  // with and without trailing blanks (both capped at kFieldHeadWidth).
  class HeadBuilder {
   public:
    void Clear() { size_ = kept_ = 0; }
    bool empty() const { return size_ == 0; }
    // True once further characters can change nothing in the head.
    bool full() const { return kept_ == kFieldHeadWidth; }
    void Add(unsigned char c) {
      if (size_ < kFieldHeadWidth) text_[size_++] = c;
      if (c != field_bytes::kBlank) kept_ = size_;
    }
    FieldHead Whole() const { return {text_, size_}; }
    FieldHead Trimmed() const { return {text_, kept_}; }

   private:
    unsigned char text_[kFieldHeadWidth];
    size_t size_ = 0, kept_ = 0;
  };

  // Bytes as the item read sees them: NULs skipped, Ctrl-Z the end.
  int Peek() {
    for (;;) {
      if (ended_) return field_bytes::kEnd;
      const int c = in_.Peek();
      if (c == 0) {
        in_.Get();
        continue;
      }
      if (c == field_bytes::kCtrlZ || c == field_bytes::kEnd) {
        ended_ = true;
        return field_bytes::kEnd;
      }
      return c;
    }
  }
  int Get() {
    const int c = Peek();
    if (c != field_bytes::kEnd) in_.Get();
    return c;
  }

  void ConsumeLineEndAfterCr() {
    if (Peek() == field_bytes::kLf) Get();
  }
  bool ReadSlowly(FieldHead& field);
  void ReadQuoted(FieldHead& field);
  void ReadUnquoted(FieldHead& field);

  Input& in_;
  bool ended_ = false;
  bool after_cr_ = false;  // the last field ended at a CR; a LF may follow
  HeadBuilder head_;
};

template <typename Input>
bool FieldScanner<Input>::Next(FieldHead& field) {
  using namespace field_bytes;
  if (after_cr_) {
    after_cr_ = false;
    ConsumeLineEndAfterCr();
  }
  if (ended_) return false;
  const unsigned char* start;
  const unsigned char* end;
  for (;;) {  // blanks before the field, across blocks
    const unsigned char* p = in_.Begin();
    end = in_.End();
    if (p == end) {
      ended_ = true;
      return false;
    }
    start = p;
    while (start != end && *start == kBlank) ++start;
    in_.Advance(static_cast<size_t>(start - p));
    if (start != end) break;
  }
  if (*start == 0 || *start == kCtrlZ || *start == kQuote) return ReadSlowly(field);
  const unsigned char* stop = FindStop(start, end);
  if (stop == end || (*stop != kComma && *stop != kCr)) return ReadSlowly(field);
  const unsigned char* first = start;
  while (first != stop && (*first == kTab || *first == kBlank)) ++first;
  const unsigned char* last = stop;
  while (last != first && last[-1] == kBlank) --last;
  const size_t length = static_cast<size_t>(last - first);
  field = {first, length < kFieldHeadWidth ? length : kFieldHeadWidth};
  after_cr_ = *stop == kCr;
  in_.Advance(static_cast<size_t>(stop + 1 - start));
  return true;
}

template <typename Input>
bool FieldScanner<Input>::ReadSlowly(FieldHead& field) {
  while (Peek() == field_bytes::kBlank) Get();
  if (Peek() == field_bytes::kEnd) return false;
  head_.Clear();
  if (Peek() == field_bytes::kQuote) {
    ReadQuoted(field);
  } else {
    ReadUnquoted(field);
  }
  return true;
}

template <typename Input>
void FieldScanner<Input>::ReadQuoted(FieldHead& field) {
  using namespace field_bytes;
  Get();
  for (int c = Get(); c != kEnd && c != kQuote; c = Get()) head_.Add(static_cast<unsigned char>(c));
  while (Peek() == kBlank) Get();
  const int c = Peek();
  if (c == kComma) {
    Get();
  } else if (c == kCr) {
    Get();
    ConsumeLineEndAfterCr();
  }
  field = head_.Whole();
}

template <typename Input>
void FieldScanner<Input>::ReadUnquoted(FieldHead& field) {
  using namespace field_bytes;
  for (;;) {
    if (head_.full()) {
      // Only the field's end matters now: pass over the plain bytes.
      const unsigned char* p = in_.Begin();
      in_.Advance(static_cast<size_t>(FindStop(p, in_.End()) - p));
    }
    const int c = Get();
    if (c == kEnd || c == kComma) break;
    if (c == kCr) {
      ConsumeLineEndAfterCr();
      break;
    }
    if (c == kLf) {  // a LF without a CR before it joins the lines
      if (Peek() == kCr) Get();
      continue;
    }
    if (head_.empty() && (c == kTab || c == kBlank)) continue;
    head_.Add(static_cast<unsigned char>(c));
  }
  field = head_.Trimmed();
}

// Counts the fields of `input` that `entry` takes for files: it gives the
// size of the file a field lists, or nothing for a field that lists none.
template <typename Input, typename Rule>
AreaCounts CountEntries(Input& input, Rule entry) {
  FieldScanner<Input> scanner(input);
  AreaCounts counts;
  FieldHead field;
  while (scanner.Next(field))
    if (const auto size = entry(field)) counts.Add(*size);
  return counts;
}

}  // namespace kav
