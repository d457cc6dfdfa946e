/*
 * Decodes fixed-layout records from raw bytes and works out how many a file of a given size holds.
 * The whole-record decoders start from the list-field decoders and add the names and paths, so the
 * fields both forms share are read in one place. The decoders check no length: the caller must
 * pass a whole record.
 */
#include "common/host_records.h"

#include <algorithm>
#include <cstring>

#include "common/byte_order.h"
#include "host/record_file.h"

namespace kav {

namespace {
template <size_t N>
void CopyField(std::array<unsigned char, N>& to, const unsigned char* from) {
  std::memcpy(to.data(), from, N);
}
}  // namespace

ConferenceListFields DecodeConferenceListFields(const unsigned char* r) {
  namespace c = layout::conference;
  ConferenceListFields fields;
  fields.min_level = DecodeInt16(r + c::kMinLevel);
  fields.is_networked = DecodeUint16(r + c::kIsNetworked) != 0;
  fields.needs_membership = DecodeUint16(r + c::kNeedsMembership) != 0;
  fields.aliases_allowed = DecodeUint16(r + c::kAliasesAllowed) != 0;
  fields.high_message = DecodeInt32(r + c::kHighMessage);
  return fields;
}

FileAreaListFields DecodeFileAreaListFields(const unsigned char* r) {
  namespace a = layout::area;
  FileAreaListFields fields;
  fields.min_level = DecodeInt16(r + a::kMinLevel);
  fields.needs_membership = DecodeUint16(r + a::kNeedsMembership) != 0;
  fields.is_cd_rom = DecodeUint16(r + a::kIsCdRom) != 0;
  return fields;
}

ConferenceRecord DecodeConference(const unsigned char* r) {
  namespace c = layout::conference;
  ConferenceRecord rec;
  // Fills only the base part of the record; the name arrays follow below.
  static_cast<ConferenceListFields&>(rec) = DecodeConferenceListFields(r);
  CopyField(rec.name, r + c::kName);
  CopyField(rec.network_name, r + c::kNetworkName);
  return rec;
}

FileAreaRecord DecodeFileArea(const unsigned char* r) {
  namespace a = layout::area;
  FileAreaRecord rec;
  static_cast<FileAreaListFields&>(rec) = DecodeFileAreaListFields(r);
  CopyField(rec.name, r + a::kName);
  CopyField(rec.area_path, r + a::kAreaPath);
  CopyField(rec.list_path, r + a::kListPath);
  return rec;
}

std::string FieldText(const unsigned char* field, size_t width) {
  const unsigned char* nul = static_cast<const unsigned char*>(std::memchr(field, 0, width));
  // A field that fills its width has no NUL, and then all its bytes are kept.
  size_t used = nul ? static_cast<size_t>(nul - field) : width;
  std::string text(reinterpret_cast<const char*>(field), used);
  text.resize(width, ' ');
  return text;
}

uint64_t RecordCountOfSize(uint64_t size, size_t record_length) {
  // With 128-byte records, 131 bytes give 127 / 128 + 1 = 1 and 132 bytes give 128 / 128 + 1 = 2.
  // The test for sizes under 4 keeps the unsigned subtraction from wrapping.
  return size < 4 ? 0 : (size - 4) / record_length + 1;
}

uint64_t CountRecords(const std::string& host_path, size_t record_length) {
  const RecordFile file(host_path, RecordFile::Mode::kReadExisting);
  return RecordCountOfSize(file.Size(), record_length);
}

}  // namespace kav
