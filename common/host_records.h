// The board's own record files, MCONF.DAT and FAREA.DAT, as the system
// reads them: the two record layouts (only the fields used), the record
// count, and the fixed-width text of a NUL-terminated field. The system
// never creates or writes these files (board_file_spot.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/record_layout.h"
#include "common/record_reader.h"

namespace kav {

// What the lists use of a record: the fields the visibility rules ask and
// the rows show. A list decodes only these, record after record; the whole
// records add the names and paths the update run needs.
struct ConferenceListFields {
  int16_t min_level = 0;
  bool is_networked = false;
  bool needs_membership = false;
  bool aliases_allowed = false;
  int32_t high_message = 0;
};

struct FileAreaListFields {
  int16_t min_level = 0;
  bool needs_membership = false;
  bool is_cd_rom = false;
};

struct ConferenceRecord : ConferenceListFields {
  std::array<unsigned char, layout::conference::kNameWidth> name{};
  std::array<unsigned char, layout::conference::kNetworkNameWidth> network_name{};
};

struct FileAreaRecord : FileAreaListFields {
  std::array<unsigned char, layout::area::kNameWidth> name{};
  std::array<unsigned char, layout::area::kAreaPathWidth> area_path{};
  std::array<unsigned char, layout::area::kListPathWidth> list_path{};
};

ConferenceRecord DecodeConference(const unsigned char* record);
FileAreaRecord DecodeFileArea(const unsigned char* record);
ConferenceListFields DecodeConferenceListFields(const unsigned char* record);
FileAreaListFields DecodeFileAreaListFields(const unsigned char* record);

// Exactly `width` characters: the field's bytes up to its first NUL (at most
// `width` of them), then blanks. The byte after `width` is never looked at.
std::string FieldText(const unsigned char* field, size_t width);

// The number of records whose first 4 bytes lie inside a file of `size`
// bytes.
uint64_t RecordCountOfSize(uint64_t size, size_t record_length);

// The number of records whose first 4 bytes lie inside the file, computed
// from its size. The file is opened read-only and must be there: a missing
// one is the failure of opening it.
uint64_t CountRecords(const std::string& host_path, size_t record_length);

// MCONF.DAT and FAREA.DAT held open for record reads by number (from 1).
using ConferenceFile = RecordReader<ConferenceRecord, layout::conference::kRecordLength, DecodeConference>;
using FileAreaFile = RecordReader<FileAreaRecord, layout::area::kRecordLength, DecodeFileArea>;

}  // namespace kav
