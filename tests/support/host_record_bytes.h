// Host record bytes for fixtures, built from the layout constants: one
// MCONF.DAT or FAREA.DAT record with the fields the lists use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/byte_order.h"
#include "common/record_layout.h"

namespace kav::test {

inline void PutText(std::string& record, size_t offset, std::string_view text) {
  record.replace(offset, text.size(), text);
}

inline void PutInt16(std::string& record, size_t offset, int16_t value) {
  EncodeInt16(reinterpret_cast<unsigned char*>(&record[offset]), value);
}

inline void PutInt32(std::string& record, size_t offset, int32_t value) {
  EncodeInt32(reinterpret_cast<unsigned char*>(&record[offset]), value);
}

// One MCONF.DAT record: the fields the lists use, every other byte 0.
inline std::string ConferenceBytes(int16_t min_level, std::string_view name, std::string_view network = "",
                                   int32_t high_message = 0) {
  namespace c = layout::conference;
  std::string r(c::kRecordLength, '\0');
  PutInt16(r, c::kMinLevel, min_level);
  PutInt16(r, c::kIsNetworked, network.empty() ? 0 : 1);
  PutText(r, c::kName, name);
  PutText(r, c::kNetworkName, network);
  PutInt32(r, c::kHighMessage, high_message);
  return r;
}

// One FAREA.DAT record.
inline std::string AreaBytes(int16_t min_level, std::string_view name, std::string_view area_path = "",
                             std::string_view list_path = "", bool cd_rom = false) {
  namespace a = layout::area;
  std::string r(a::kRecordLength, '\0');
  PutInt16(r, a::kMinLevel, min_level);
  PutText(r, a::kName, name);
  PutText(r, a::kAreaPath, area_path);
  PutText(r, a::kListPath, list_path);
  PutInt16(r, a::kIsCdRom, cd_rom ? 1 : 0);
  return r;
}

// `text` cut or filled with blanks to `width` characters.
inline std::string Pad(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace kav::test
