// Fuzz target for the two counting rules: on any bytes, the fast field
// scanner must give exactly the fields of the plain item read, whatever the
// block size it is fed in and with every scan width this CPU can run
// (portable, SSE2, AVX2, AVX-512BW), and so the same file list and listing
// counts.
//
// The first input byte picks the block size (1 to 192 bytes, so fields and
// CR LF pairs fall across block ends and reach the byte-by-byte read, or
// blocks of 128 bytes to 4 KiB that go through the scanner's bitmaps and
// the in-place rule); the rest is the file. The file list count is checked
// with the rule in both its forms. The eight-column number is also checked
// against the plain one on windows of the input. Line ends of every kind
// (CR LF, LF CR, CR, LF) must read as CR LF: where no quote, NUL or Ctrl-Z
// is in the way, the file with each line end written as CR LF gives the
// same fields, read either way.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/field_scanner.h"
#include "common/file_list_count.h"
#include "common/item_reader.h"
#include "common/listing_count.h"
#include "common/reference_fields.h"
#include "host/text_input.h"

namespace {

// The input served in small blocks, each in a buffer of its own that is
// freed at the next refill, so a stale pointer into an old block is caught.
class ChunkedInput {
 public:
  ChunkedInput(const uint8_t* data, size_t size, size_t block)
      : next_(data), left_(size), block_size_(block) {}

  int Peek() {
    if (cur_ == end_ && !Refill()) return -1;
    return *cur_;
  }
  int Get() {
    if (cur_ == end_ && !Refill()) return -1;
    return *cur_++;
  }
  const unsigned char* Begin() {
    if (cur_ == end_) Refill();
    return cur_;
  }
  const unsigned char* End() const { return end_; }
  void Advance(size_t n) { cur_ += n; }

 private:
  bool Refill() {
    const size_t n = left_ < block_size_ ? left_ : block_size_;
    block_.reset(new unsigned char[n == 0 ? 1 : n]);
    std::copy(next_, next_ + n, block_.get());
    next_ += n;
    left_ -= n;
    cur_ = block_.get();
    end_ = cur_ + n;
    return n > 0;
  }

  const uint8_t* next_;
  size_t left_;
  size_t block_size_;
  std::unique_ptr<unsigned char[]> block_;
  const unsigned char* cur_ = nullptr;
  const unsigned char* end_ = nullptr;
};

// The scan widths to check: each one this build and CPU can run.
std::vector<kav::ScanWidth> Widths() {
  std::vector<kav::ScanWidth> widths = {kav::ScanWidth::kPortable};
#if defined(KAV_FIELD_SCAN_X86)
  widths.push_back(kav::ScanWidth::kSse2);
  if (kav::CpuHasAvx2()) widths.push_back(kav::ScanWidth::kAvx2);
  if (kav::CpuHasAvx512()) widths.push_back(kav::ScanWidth::kAvx512);
#endif
  return widths;
}

template <typename Input>
std::vector<std::string> ScannedHeads(Input& input, kav::ScanWidth width) {
  std::vector<std::string> heads;
  kav::FieldScanner<Input>(input, width).ForEachField(
      [&](const kav::FieldHead& field) { heads.emplace_back(field.text()); });
  return heads;
}

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "count_rules_fuzz: %s differ\n", what);
    ::abort();
  }
}

template <typename Rule>
kav::AreaCounts ReferenceCount(const std::vector<std::string>& fields, Rule rule) {
  kav::AreaCounts counts;
  for (const std::string& field : fields)
    if (const auto size = rule(kav::HeadOf(field))) counts.Add(*size);
  return counts;
}

}  // namespace

// EightColumnNumber against ColumnNumber over columns 15-22, on the bytes
// at each of the input's first offsets.
void CheckEightColumnNumbers(const uint8_t* data, size_t size) {
  unsigned char head[kav::kFieldHeadWidth] = {};
  for (size_t at = 0; at + 8 <= size && at < 256; ++at) {
    std::copy(data + at, data + at + 8, head + 14);
    const kav::FieldHead field{head, kav::kFieldHeadWidth};
    Check(kav::EightColumnNumber(head + 14) == kav::ColumnNumber(field, 15, 22), "column numbers");
  }
}

// `bytes` with each of its line ends written as CR LF, or nothing when a
// quote, NUL or Ctrl-Z could make the item read see them otherwise.
std::optional<std::string> WithCrLf(std::string_view bytes) {
  if (bytes.find_first_of(std::string_view("\"\0\x1a", 3)) != std::string_view::npos) return std::nullopt;
  std::string dos;
  for (size_t i = 0; i < bytes.size();) {
    const size_t end = kav::LineEndLength(bytes, i);
    if (end == 0) {
      dos += bytes[i++];
    } else {
      dos += "\r\n";
      i += end;
    }
  }
  return dos;
}

void CheckLineEndsReadAsCrLf(std::string_view bytes, const std::vector<std::string>& reference_heads) {
  const std::optional<std::string> dos = WithCrLf(bytes);
  if (!dos) return;
  kav::TextInput plain(kav::TextInput::InMemory{}, *dos, "FILES.BBS");
  std::vector<std::string> heads;
  for (const std::string& field : kav::ReferenceFields(plain)) heads.emplace_back(kav::HeadOf(field).text());
  Check(heads == reference_heads, "fields with CR LF line ends");
  kav::TextInput scanned(kav::TextInput::InMemory{}, *dos, "FILES.BBS");
  Check(ScannedHeads(scanned, kav::ScanWidth::kBest) == reference_heads, "scanned fields with CR LF line ends");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t block = data[0] < 192 ? 1 + static_cast<size_t>(data[0]) : 64 * static_cast<size_t>(data[0] - 190);
  ++data;
  --size;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  std::vector<std::string> fields;
  {
    kav::TextInput input(kav::TextInput::InMemory{}, bytes, "FILES.BBS");
    fields = kav::ReferenceFields(input);
  }
  std::vector<std::string> reference_heads;
  for (const std::string& field : fields) reference_heads.emplace_back(kav::HeadOf(field).text());

  for (const kav::ScanWidth width : Widths()) {
    {
      kav::TextInput input(kav::TextInput::InMemory{}, bytes, "FILES.BBS");
      Check(ScannedHeads(input, width) == reference_heads, "fields read whole");
    }
    ChunkedInput chunks(data, size, block);
    Check(ScannedHeads(chunks, width) == reference_heads, "fields read in small blocks");

    const kav::AreaCounts list_counts = ReferenceCount(fields, kav::FileListEntrySize);
    ChunkedInput list(data, size, block);
    Check(kav::CountEntries(list, kav::FileListEntrySize, width) == list_counts, "file list counts");
    ChunkedInput in_place(data, size, block);
    Check(kav::CountEntries(in_place, kav::FileListRule{}, width) == list_counts, "file list counts in place");
    kav::TextInput whole(kav::TextInput::InMemory{}, bytes, "FILES.BBS");
    Check(kav::CountEntries(whole, kav::FileListRule{}, width) == list_counts, "whole file list counts in place");
    ChunkedInput listing(data, size, block);
    Check(kav::CountEntries(listing, kav::ListingEntrySize, width) == ReferenceCount(fields, kav::ListingEntrySize),
          "listing counts");
  }
  CheckEightColumnNumbers(data, size);
  CheckLineEndsReadAsCrLf(bytes, reference_heads);
  return 0;
}
