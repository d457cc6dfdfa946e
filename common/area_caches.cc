/*
 * Converts cache records between their fixed-width bytes and two forms in memory: records that own
 * their texts, and views that point into bytes or records held elsewhere. Encoding, decoding and
 * viewing take their offsets and widths from the same layout constants, so a change of layout
 * reaches all three. TrueCount stands beside them and recovers from a count's text what its 32-bit
 * field could not hold.
 */
#include "common/area_caches.h"

#include <cstring>
#include <limits>

#include "common/byte_order.h"

namespace kav {

namespace {

// Blanks go in first, so a short text is padded: "Main" in 40 bytes is followed by 36 blanks. A
// longer one is cut, with no terminating zero.
void PutText(unsigned char* out, const std::string& text, size_t width) {
  std::memset(out, ' ', width);
  std::memcpy(out, text.data(), std::min(text.size(), width));
}

// Keeps the padding, so a decoded text has its full width and encodes back to the same bytes.
void GetText(const unsigned char* in, size_t width, std::string& into) {
  into.assign(reinterpret_cast<const char*>(in), width);
}

}  // namespace

void EncodeConferenceCache(const ConferenceCacheRecord& r, unsigned char* out) {
  namespace c = layout::conference_cache;
  PutText(out + c::kName, r.name, c::kNameWidth);
  PutText(out + c::kNetwork, r.network, c::kNetworkWidth);
}

ConferenceCacheRecord DecodeConferenceCache(const unsigned char* in) {
  namespace c = layout::conference_cache;
  ConferenceCacheRecord r;
  GetText(in + c::kName, c::kNameWidth, r.name);
  GetText(in + c::kNetwork, c::kNetworkWidth, r.network);
  return r;
}

void EncodeAreaCache(const AreaCacheRecord& r, unsigned char* out) {
  namespace a = layout::area_cache;
  EncodeInt32(out + a::kByteCount, r.byte_count);
  EncodeInt32(out + a::kFileCount, r.file_count);
  PutText(out + a::kName, r.name, a::kNameWidth);
  PutText(out + a::kByteCountText, r.byte_count_text, a::kCountTextWidth);
  PutText(out + a::kFileCountText, r.file_count_text, a::kCountTextWidth);
}

AreaCacheRecord DecodeAreaCache(const unsigned char* in) {
  namespace a = layout::area_cache;
  AreaCacheRecord r;
  r.byte_count = DecodeInt32(in + a::kByteCount);
  r.file_count = DecodeInt32(in + a::kFileCount);
  GetText(in + a::kName, a::kNameWidth, r.name);
  GetText(in + a::kByteCountText, a::kCountTextWidth, r.byte_count_text);
  GetText(in + a::kFileCountText, a::kCountTextWidth, r.file_count_text);
  return r;
}

namespace {

std::string_view TextAt(const unsigned char* in, size_t width) {
  return {reinterpret_cast<const char*>(in), width};
}

}  // namespace

ConferenceCacheView ViewConferenceCache(const unsigned char* in) {
  namespace c = layout::conference_cache;
  return {TextAt(in + c::kName, c::kNameWidth), TextAt(in + c::kNetwork, c::kNetworkWidth)};
}

AreaCacheView ViewAreaCache(const unsigned char* in) {
  namespace a = layout::area_cache;
  return {DecodeInt32(in + a::kByteCount), DecodeInt32(in + a::kFileCount), TextAt(in + a::kName, a::kNameWidth),
          TextAt(in + a::kByteCountText, a::kCountTextWidth), TextAt(in + a::kFileCountText, a::kCountTextWidth)};
}

// The views borrow the record's strings: the record must outlive them and its texts stay unchanged
// meanwhile.
ConferenceCacheView ViewOf(const ConferenceCacheRecord& r) { return {r.name, r.network}; }

AreaCacheView ViewOf(const AreaCacheRecord& r) {
  return {r.byte_count, r.file_count, r.name, r.byte_count_text, r.file_count_text};
}

// A field below the maximum is taken as it is and the text ignored. A saturated field with the
// text "3,000,000,000" gives 3000000000.
int64_t TrueCount(int32_t field, std::string_view text) {
  if (field != std::numeric_limits<int32_t>::max()) return field;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t value = 0;
  for (char c : text) {
    // Passes over the commas and the padding blanks.
    if (c < '0' || c > '9') continue;
    const int digit = c - '0';
    // Tested before multiplying, because signed overflow is undefined; the step is taken only if
    // value * 10 + digit still fits.
    if (value > (kMax - digit) / 10) return kMax;  // more than 64 bits hold
    value = value * 10 + digit;
  }
  // A saturated field means at least that many, so a blank or smaller text falls back to the
  // field.
  return value < field ? field : value;
}

}  // namespace kav
