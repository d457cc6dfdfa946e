// Every on-disk layout the system reads or writes, each field's offset and
// width named once. Readers (the list runs), the writer (the update run) and
// the board builder all use these constants; docs/record-files.md describes
// the same bytes in prose.
#pragma once

#include <cstddef>

namespace kav::layout {

// MCONF.DAT: one 256-byte record per message conference, conference n at
// offset (n - 1) * 256. Only these fields are used; other bytes are ignored.
namespace conference {
inline constexpr size_t kRecordLength = 256;
inline constexpr size_t kMinLevel = 0;          // signed 16-bit
inline constexpr size_t kIsNetworked = 2;       // 16-bit flag
inline constexpr size_t kNeedsMembership = 10;  // 16-bit flag
inline constexpr size_t kAliasesAllowed = 14;   // 16-bit flag
inline constexpr size_t kName = 20;             // NUL-terminated, 41 bytes
inline constexpr size_t kNameWidth = 41;
inline constexpr size_t kNetworkName = 61;      // NUL-terminated, 41 bytes
inline constexpr size_t kNetworkNameWidth = 41;
inline constexpr size_t kHighMessage = 102;     // signed 32-bit
}  // namespace conference

// FAREA.DAT: one 1280-byte record per file area.
namespace area {
inline constexpr size_t kRecordLength = 1280;
inline constexpr size_t kMinLevel = 0;          // signed 16-bit
inline constexpr size_t kNeedsMembership = 4;   // 16-bit flag
inline constexpr size_t kName = 6;              // NUL-terminated, 41 bytes
inline constexpr size_t kNameWidth = 41;
inline constexpr size_t kAreaPath = 47;         // NUL-terminated, 81 bytes
inline constexpr size_t kAreaPathWidth = 81;
inline constexpr size_t kListPath = 209;        // NUL-terminated, 81 bytes
inline constexpr size_t kListPathWidth = 81;
inline constexpr size_t kIsCdRom = 371;         // 16-bit flag
}  // namespace area

// USERS.SUP: a sequence of 16-bit words. A user's block holds five words per
// conference (the second is the membership flag) then one word per area.
namespace users {
inline constexpr size_t kWordLength = 2;
inline constexpr size_t kWordsPerConference = 5;
inline constexpr size_t kMembershipWord = 1;  // index within a conference's five
}  // namespace users

// The text widths that FieldText cuts the NUL-terminated fields to.
inline constexpr size_t kNameTextWidth = 40;
inline constexpr size_t kPathTextWidth = 80;

// messconf.krd: 55 bytes per conference, every byte written.
namespace conference_cache {
inline constexpr size_t kRecordLength = 55;
inline constexpr size_t kName = 0;
inline constexpr size_t kNameWidth = 40;
inline constexpr size_t kNetwork = 40;
inline constexpr size_t kNetworkWidth = 15;
}  // namespace conference_cache

// filearea.krd: 100-byte slots of which the first 98 bytes are the record;
// bytes 98-99 of a slot are never written and never read.
namespace area_cache {
inline constexpr size_t kSlotLength = 100;
inline constexpr size_t kRecordLength = 98;
inline constexpr size_t kByteCount = 0;      // signed 32-bit
inline constexpr size_t kFileCount = 4;      // signed 32-bit
inline constexpr size_t kName = 8;
inline constexpr size_t kNameWidth = 40;
inline constexpr size_t kByteCountText = 48;
inline constexpr size_t kFileCountText = 73;
inline constexpr size_t kCountTextWidth = 25;
}  // namespace area_cache

}  // namespace kav::layout
