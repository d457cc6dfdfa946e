// The field read of the area file lists and the captured listing, built for
// speed: it gives the same fields as ItemReader::ReadText called until
// AtEnd(), but works on the input's buffered blocks and hands over only each
// field's head (field_head.h), so a list is never copied and no byte is read
// twice on the usual path.
//
// The usual field (no quote at its start, no NUL, no Ctrl-Z, ended by a
// comma or a line end inside the buffered block but not in its last
// kMargin bytes) is found from a bitmap of the bytes that
// can end a field, made 64 bytes at a time with vector compares (AVX-512BW
// or AVX2 where the CPU has it, chosen at run time, else SSE2), and handed
// over in place;
// the margin lets a counting rule read a field's fixed columns before it
// knows the field's length, and what it sums stays in registers for the
// whole block (a sink's Tally). Every other field, and the last bytes of a
// block, are read byte by byte by the same rules as the item read; the fuzz
// target checks that both ways agree on any input.
//
// `Input` is TextInput or anything with its block calls: Begin(), End(),
// Advance(n), and the byte calls Peek() and Get() that give -1 at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <concepts>
#include <optional>
#include <type_traits>

#include "common/area_counts.h"
#include "common/cpu_features.h"
#include "common/field_head.h"

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#define KAV_FIELD_SCAN_X86 1
#include <immintrin.h>
#endif

namespace kav {

// How the usual fields are found: the bitmap made with 16-byte (SSE2),
// 32-byte (AVX2) or 64-byte (AVX-512BW) compares, or byte by byte where
// none exists. kBest is the widest this CPU has.
enum class ScanWidth { kBest, kSse2, kAvx2, kAvx512, kPortable };

// How many bytes past the start of a usual field's text (after its leading
// blanks) can be read while it is handed over in place: a rule may look at
// fixed columns without first testing the field's length.
inline constexpr size_t kFieldReadable = 64;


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

// The candidate bits of the 64 bytes at p, bit i for byte p[i]: every byte
// up to Ctrl-Z, and the comma, a superset of the stops (it takes in a tab
// and the other control bytes). One function per ScanWidth.
// Each Mask type is made once for a block's scan, with the constants its
// compares take; in the vector ones they are held like variables (the empty
// asm hides their values), as the compiler would otherwise build each anew
// for every chunk.
struct PortableMask {
  uint64_t Mask64(const unsigned char* p) const {
    uint64_t mask = 0;
    for (int i = 0; i < 64; ++i)
      if (p[i] <= kCtrlZ || p[i] == kComma) mask |= uint64_t{1} << i;
    return mask;
  }
};

#if defined(KAV_FIELD_SCAN_X86)
inline unsigned CandidateMask16(const unsigned char* p, __m128i ctrl_z, __m128i comma) {
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(x, ctrl_z), x);
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(low, _mm_cmpeq_epi8(x, comma))));
}
inline unsigned CandidateMask16(const unsigned char* p) {
  return CandidateMask16(p, _mm_set1_epi8(static_cast<char>(kCtrlZ)), _mm_set1_epi8(static_cast<char>(kComma)));
}

class Sse2Mask {
 public:
  Sse2Mask() { asm("" : "+x"(ctrl_z_), "+x"(comma_)); }
  uint64_t Mask64(const unsigned char* p) const {
    return static_cast<uint64_t>(CandidateMask16(p, ctrl_z_, comma_)) |
           (static_cast<uint64_t>(CandidateMask16(p + 16, ctrl_z_, comma_)) << 16) |
           (static_cast<uint64_t>(CandidateMask16(p + 32, ctrl_z_, comma_)) << 32) |
           (static_cast<uint64_t>(CandidateMask16(p + 48, ctrl_z_, comma_)) << 48);
  }

 private:
  __m128i ctrl_z_ = _mm_set1_epi8(static_cast<char>(kCtrlZ)), comma_ = _mm_set1_epi8(static_cast<char>(kComma));
};

class Avx2Mask {
 public:
  __attribute__((target("avx2"))) Avx2Mask()
      : ctrl_z_(_mm256_set1_epi8(static_cast<char>(kCtrlZ))), comma_(_mm256_set1_epi8(static_cast<char>(kComma))) {
    asm("" : "+x"(ctrl_z_), "+x"(comma_));
  }
  __attribute__((target("avx2"))) uint64_t Mask64(const unsigned char* p) const {
    return static_cast<uint64_t>(Half(p)) | (static_cast<uint64_t>(Half(p + 32)) << 32);
  }

 private:
  __attribute__((target("avx2"), always_inline)) uint32_t Half(const unsigned char* p) const {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i low = _mm256_cmpeq_epi8(_mm256_min_epu8(x, ctrl_z_), x);
    return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_or_si256(low, _mm256_cmpeq_epi8(x, comma_))));
  }

  __m256i ctrl_z_, comma_;
};

// AVX-512BW compares give the 64 bits at once, in mask registers.
class Avx512Mask {
 public:
  __attribute__((target("avx512bw"))) Avx512Mask()
      : ctrl_z_(_mm512_set1_epi8(static_cast<char>(kCtrlZ))), comma_(_mm512_set1_epi8(static_cast<char>(kComma))) {
    asm("" : "+v"(ctrl_z_), "+v"(comma_));
  }
  __attribute__((target("avx512bw"))) uint64_t Mask64(const unsigned char* p) const {
    const __m512i x = _mm512_loadu_si512(p);
    return _mm512_cmple_epu8_mask(x, ctrl_z_) | _mm512_cmpeq_epi8_mask(x, comma_);
  }

 private:
  __m512i ctrl_z_, comma_;
};
#endif

// The first byte in [p, end) for which StopsField holds, or `end`.
inline const unsigned char* FindStop(const unsigned char* p, const unsigned char* end) {
#if defined(KAV_FIELD_SCAN_X86)
  while (end - p >= 16) {
    for (unsigned mask = CandidateMask16(p); mask != 0; mask &= mask - 1) {
      const unsigned i = static_cast<unsigned>(__builtin_ctz(mask));
      if (StopsField(p[i])) return p + i;
    }
    p += 16;
  }
#endif
  while (p != end && !StopsField(*p)) ++p;
  return p;
}

}  // namespace field_bytes

// Where the fields go. A sink has Head(head), for a field read byte by
// byte, and a Tally type for the usual fields, held in registers while they
// are read in place: Tally(sink) starts one, tally.Field(first, stop) takes
// one field, its text after the leading blanks and tabs being [first, stop)
// with its trailing blanks, with kFieldReadable bytes from `first` on that
// can be read, and sink.Take(tally) ends it (after one block at most).
// HeadSink turns the fields into FieldHeads for a visitor.
template <typename Visit>
class HeadSink {
 public:
  explicit HeadSink(Visit& visit) : visit_(visit) {}

  void Head(const FieldHead& head) { visit_(head); }

  class Tally {
   public:
    explicit Tally(HeadSink& sink) : visit_(&sink.visit_) {}
    void Field(const unsigned char* first, const unsigned char* stop) {
      size_t length = static_cast<size_t>(stop - first);
      if (length <= kFieldHeadWidth || stop[-1] == field_bytes::kBlank) {
        const unsigned char* last = stop;
        while (last != first && last[-1] == field_bytes::kBlank) --last;
        length = static_cast<size_t>(last - first);
      }
      (*visit_)(FieldHead{first, length < kFieldHeadWidth ? length : kFieldHeadWidth});
    }

   private:
    Visit* visit_;
  };
  void Take(const Tally&) {}

 private:
  Visit& visit_;
};

template <typename Input>
class FieldScanner {
 public:
  explicit FieldScanner(Input& input, ScanWidth width = ScanWidth::kBest) : in_(input), width_(Chosen(width)) {}

  // Calls visit(const FieldHead&) for every field up to the end of the file
  // (only blanks left, or Ctrl-Z). A head is valid during its call only.
  template <typename Visit>
  void ForEachField(Visit&& visit) {
    HeadSink<std::remove_reference_t<Visit>> sink(visit);
    Scan(sink);
  }

  // Hands every field up to the end of the file to `sink` (see HeadSink).
  template <typename Sink>
  void Scan(Sink& sink);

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

  // The bytes left unscanned at a block's end, so that every read the usual
  // path makes beyond a stop stays inside the block.
  static constexpr size_t kMargin = kFieldReadable + 64;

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

  // After the first byte of a line end: its second, when CR LF or LF CR.
  void ConsumeLineEndAfter(int first) {
    if (Peek() == (first == field_bytes::kCr ? field_bytes::kLf : field_bytes::kCr)) Get();
  }
  // The width to scan with: the one asked for where this CPU and build can
  // run it, else the next narrower.
  static ScanWidth Chosen(ScanWidth width) {
#if defined(KAV_FIELD_SCAN_X86)
    if (width == ScanWidth::kBest) width = ScanWidth::kAvx512;
    if (width == ScanWidth::kAvx512 && !CpuHasAvx512()) width = ScanWidth::kAvx2;
    if (width == ScanWidth::kAvx2 && !CpuHasAvx2()) width = ScanWidth::kSse2;
    return width;
#else
    (void)width;
    return ScanWidth::kPortable;
#endif
  }

  template <typename Sink>
  const unsigned char* ScanUsualFields(const unsigned char* start, const unsigned char* end, Sink& sink);
  template <typename Mask, typename Sink>
  const unsigned char* ScanUsualFieldsWith(const unsigned char* start, const unsigned char* end, Sink& sink);
#if defined(KAV_FIELD_SCAN_X86)
  // The whole scan loop built for AVX2 (flatten: everything it calls is
  // compiled into it), run only where the CPU has AVX2.
  template <typename Sink>
  __attribute__((target("avx2"), flatten)) const unsigned char* ScanUsualFieldsAvx2(const unsigned char* start,
                                                                                  const unsigned char* end,
                                                                                  Sink& sink) {
    return ScanUsualFieldsWith<field_bytes::Avx2Mask>(start, end, sink);
  }
  // The same for AVX-512BW.
  template <typename Sink>
  __attribute__((target("avx512bw"), flatten)) const unsigned char* ScanUsualFieldsAvx512(
      const unsigned char* start, const unsigned char* end, Sink& sink) {
    return ScanUsualFieldsWith<field_bytes::Avx512Mask>(start, end, sink);
  }
#endif
  bool ReadSlowly(FieldHead& field);
  void ReadQuoted(FieldHead& field);
  void ReadUnquoted(FieldHead& field);

  Input& in_;
  const ScanWidth width_;
  bool ended_ = false;
  int line_end_ = 0;  // the last field ended at this line end byte; its pair may follow
  HeadBuilder head_;
};

template <typename Input>
template <typename Sink>
void FieldScanner<Input>::Scan(Sink& sink) {
  FieldHead field;
  for (;;) {
    if (line_end_ != 0) {
      ConsumeLineEndAfter(line_end_);
      line_end_ = 0;
    }
    if (ended_) return;
    const unsigned char* start = in_.Begin();
    const unsigned char* end = in_.End();
    if (start == end) return;
    const unsigned char* stopped = ScanUsualFields(start, end, sink);
    in_.Advance(static_cast<size_t>(stopped - start));
    if (stopped == end || line_end_ != 0) continue;
    if (!ReadSlowly(field)) return;
    sink.Head(static_cast<const FieldHead&>(field));
  }
}

template <typename Input>
template <typename Sink>
const unsigned char* FieldScanner<Input>::ScanUsualFields(const unsigned char* start, const unsigned char* end,
                                                          Sink& sink) {
#if defined(KAV_FIELD_SCAN_X86)
  if (width_ == ScanWidth::kAvx512) return ScanUsualFieldsAvx512(start, end, sink);
  if (width_ == ScanWidth::kAvx2) return ScanUsualFieldsAvx2(start, end, sink);
  if (width_ == ScanWidth::kSse2) return ScanUsualFieldsWith<field_bytes::Sse2Mask>(start, end, sink);
#endif
  return ScanUsualFieldsWith<field_bytes::PortableMask>(start, end, sink);
}

// Hands the usual fields from `start` on to the sink, for as long as whole
// 64-byte chunks are left kMargin bytes before the block's end; returns
// where the first field it does not take begins. Sets line_end_ when the
// second byte of a line end may lie beyond a NUL.
template <typename Input>
template <typename Mask, typename Sink>
const unsigned char* FieldScanner<Input>::ScanUsualFieldsWith(const unsigned char* start, const unsigned char* end,
                                                              Sink& sink) {
  using namespace field_bytes;
  const unsigned char* pos = start;  // the current field's start
  if (static_cast<size_t>(end - start) < kMargin + 64) return pos;
  const unsigned char* const last_chunk = end - kMargin - 64;
  typename Sink::Tally fields(sink);
  const Mask masks;
  const unsigned char* chunk = pos;
  uint64_t mask = masks.Mask64(chunk);  // candidates in the chunk not yet passed
  for (;;) {
    while (mask == 0) {
      chunk += 64;
      if (chunk > last_chunk) {
        sink.Take(fields);
        return pos;
      }
      mask = masks.Mask64(chunk);
    }
    const unsigned char* stop = chunk + static_cast<unsigned>(__builtin_ctzll(mask));
    mask &= mask - 1;
    if (stop < pos) continue;  // the second byte of a line end that ended the last chunk
    const unsigned char c = *stop;
    if (c != kComma && c != kCr && c != kLf) {
      if (StopsField(c)) break;  // a NUL or Ctrl-Z
      continue;                  // a tab or another control byte
    }
    const unsigned char* first = pos;
    if (*first <= kQuote) {  // a blank, tab or quote, or a byte that rarely starts a field
      while (*first == kBlank) ++first;  // ends at `stop` at the latest
      if (*first == kQuote) break;
      if (*first == kTab)
        while (first != stop && (*first == kTab || *first == kBlank)) ++first;
    }
    fields.Field(first, stop);
    pos = stop + 1;
    if (c != kComma) {
      if (*pos == 0) {
        line_end_ = c;  // its second byte may come after NULs
        break;
      }
      if ((*pos ^ c) == (kCr ^ kLf)) {  // the other of CR and LF: the pair's second byte
        ++pos;
        // Its bit is the lowest left when it lies in this chunk; one in the
        // next chunk is passed over there.
        mask &= mask - 1;
      }
    }
  }
  sink.Take(fields);
  return pos;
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
  } else if (c == kCr || c == kLf) {
    Get();
    ConsumeLineEndAfter(c);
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
    if (c == kCr || c == kLf) {
      ConsumeLineEndAfter(c);
      break;
    }
    if (head_.empty() && (c == kTab || c == kBlank)) continue;
    head_.Add(static_cast<unsigned char>(c));
  }
  field = head_.Trimmed();
}

// A counting rule that has a fast form: Size(head) gives the size of the
// file a field lists, or nothing; SizeColumns(first, stop) gives, for a
// usual field in place (as a Tally's Field takes it), the eight columns
// whose EightColumnNumber is that size, or null where the field lists no
// file: the rule counts no file of 0 bytes.
template <typename Rule>
concept InPlaceRule = requires(const FieldHead& head, const unsigned char* p) {
  { Rule::Size(head) } -> std::same_as<std::optional<int64_t>>;
  { Rule::SizeColumns(p, p) } -> std::same_as<const unsigned char*>;
};

// Counts into an AreaCounts what a rule takes. With an InPlaceRule the
// usual fields of a block are counted in plain sums held in registers
// (ColumnSums for the bytes), which cannot overflow within one block (it
// holds far fewer than 2^63 / 10^8 fields, and a file list size has at most
// 8 digits), and added to the counts after it as AreaCounts adds:
// saturating.
template <typename Rule>
class CountSink {
 public:
  explicit CountSink(const Rule& rule) : rule_(rule) {}

  void Head(const FieldHead& head) {
    std::optional<int64_t> size;
    if constexpr (InPlaceRule<Rule>) {
      size = Rule::Size(head);
    } else {
      size = rule_(head);
    }
    if (size) counts_.Add(*size);
  }

  class InPlaceTally {
   public:
    explicit InPlaceTally(CountSink&) {}
    void Field(const unsigned char* first, const unsigned char* stop) {
      if (const unsigned char* columns = Rule::SizeColumns(first, stop)) files_ += bytes_.Add(columns);
    }

   private:
    friend class CountSink;
    int64_t files_ = 0;
    ColumnSums bytes_;
  };
  class HeadTally {
   public:
    explicit HeadTally(CountSink& sink) : sink_(&sink) {}
    void Field(const unsigned char* first, const unsigned char* stop) {
      HeadSink<CountSink> heads(*sink_);
      typename HeadSink<CountSink>::Tally(heads).Field(first, stop);
    }

   private:
    CountSink* sink_;
  };
  using Tally = std::conditional_t<InPlaceRule<Rule>, InPlaceTally, HeadTally>;

  void Take(const InPlaceTally& tally) {
    counts_.files = tally.files_ > AreaCounts::kMost - counts_.files ? AreaCounts::kMost : counts_.files + tally.files_;
    const int64_t bytes = tally.bytes_.Total();
    counts_.bytes = bytes > AreaCounts::kMost - counts_.bytes ? AreaCounts::kMost : counts_.bytes + bytes;
  }
  void Take(const HeadTally&) {}
  // For HeadSink: a field's head.
  void operator()(const FieldHead& head) { Head(head); }

  const AreaCounts& Counts() const { return counts_; }

 private:
  const Rule& rule_;
  AreaCounts counts_;
};

// Counts the fields of `input` that `entry` takes for files: it gives the
// size of the file a field lists, or nothing for a field that lists none.
template <typename Input, typename Rule>
AreaCounts CountEntries(Input& input, const Rule& entry, ScanWidth width = ScanWidth::kBest) {
  CountSink<Rule> sink(entry);
  FieldScanner<Input>(input, width).Scan(sink);
  return sink.Counts();
}

}  // namespace kav
