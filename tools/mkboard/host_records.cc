/*
 * Turns the board's conferences, areas and users into the bytes of its record files. Each encoder
 * starts from a zero-filled string of the final length and writes fields at offsets from the
 * layout headers, so whatever is not written stays zero. Conference and area files are plain runs
 * of fixed-length records, while the users file is a grid of words indexed by record number.
 * Values that do not fit throw Failure, and the bytes are returned rather than written to disk.
 */
#include "tools/mkboard/host_records.h"

#include <algorithm>
#include <cstring>

#include "common/access_slice.h"
#include "common/board_file_names.h"
#include "common/byte_order.h"
#include "common/record_layout.h"
#include "host/failure.h"
#include "dos/text_case.h"

namespace kav::mkboard {

namespace {

// The pointer is good only until the string is resized, so records get their full length before
// the first field is put; the offset is not checked.
unsigned char* At(std::string& record, size_t offset) {
  return reinterpret_cast<unsigned char*>(record.data()) + offset;
}

void PutText(std::string& record, size_t offset, size_t width, const std::string& text,
             const char* field) {
  if (text.size() > width) {
    throw Failure("cannot store", field,
                  "\"" + text + "\" is longer than " + std::to_string(width) + " bytes");
  }
  // Copies the text alone: the padding up to width is the zero fill already in the record.
  std::memcpy(At(record, offset), text.data(), text.size());
}

// The cast hands the same 16 bits to EncodeInt16, so 0xFFFF goes in as -1.
void PutFlag(std::string& record, size_t offset, uint16_t value) {
  EncodeInt16(At(record, offset), static_cast<int16_t>(value));
}

}  // namespace

std::string EncodeConferenceRecord(const Conference& conference) {
  namespace f = layout::conference;
  std::string record(f::kRecordLength, '\0');
  EncodeInt16(At(record, f::kMinLevel), conference.min_level);
  PutFlag(record, f::kIsNetworked, conference.is_networked);
  PutFlag(record, f::kNeedsMembership, conference.needs_membership);
  PutFlag(record, f::kAliasesAllowed, conference.aliases_allowed);
  PutText(record, f::kName, f::kNameWidth, conference.name, "conference name");
  PutText(record, f::kNetworkName, f::kNetworkNameWidth, conference.network, "network name");
  EncodeInt32(At(record, f::kHighMessage), conference.high_message);
  return record;
}

std::string EncodeAreaRecord(const Area& area) {
  namespace f = layout::area;
  std::string record(f::kRecordLength, '\0');
  EncodeInt16(At(record, f::kMinLevel), area.min_level);
  PutFlag(record, f::kNeedsMembership, area.needs_membership);
  PutText(record, f::kName, f::kNameWidth, area.name, "area name");
  PutText(record, f::kAreaPath, f::kAreaPathWidth, area.path, "area path");
  PutText(record, f::kListPath, f::kListPathWidth, area.list, "list path");
  PutFlag(record, f::kIsCdRom, area.is_cd_rom);
  return record;
}

std::string EncodeConferences(const std::vector<Conference>& conferences) {
  std::string file;
  for (const Conference& conference : conferences) file += EncodeConferenceRecord(conference);
  return file;
}

std::string EncodeAreas(const std::vector<Area>& areas) {
  std::string file;
  for (const Area& area : areas) file += EncodeAreaRecord(area);
  return file;
}

namespace {

// Numbers count from 1. The test for values below 1 comes first, because a negative number cast to
// size_t would turn into a huge one.
void CheckNumber(int number, size_t count, const char* what, int user) {
  if (number < 1 || static_cast<size_t>(number) > count) {
    throw Failure("cannot store", UpperCase(kUsersFileName),
                  "user " + std::to_string(user) + " names " + what + " " + std::to_string(number) +
                      " of " + std::to_string(count));
  }
}

}  // namespace

std::string EncodeUsersSup(const std::vector<User>& users, size_t conference_count,
                           size_t area_count) {
  namespace f = layout::users;
  // Words in one user's block: the conference words come first, kWordsPerConference for each, then
  // one word per area.
  const size_t slice_words = UserBlockWords(conference_count, area_count);
  // A pass over all users before any word is written: it sizes the file and refuses numbers below
  // 1, which would give a start before the first block.
  int highest = 0;
  for (const User& user : users) {
    if (user.record_number < 1) {
      throw Failure("cannot store", UpperCase(kUsersFileName),
                    "user record number " + std::to_string(user.record_number) + " is below 1");
    }
    highest = std::max(highest, user.record_number);
  }
  // Users 2 and 5 alone still give five blocks, with 1, 3 and 4 left zero; no users give an empty
  // string.
  std::string words(static_cast<size_t>(highest) * slice_words * f::kWordLength, '\0');
  auto put = [&](size_t word_index, uint16_t value) {
    EncodeInt16(At(words, word_index * f::kWordLength), static_cast<int16_t>(value));
  };
  for (const User& user : users) {
    const size_t start = static_cast<size_t>(user.record_number - 1) * slice_words;
    for (const FlagWord& member : user.memberships) {
      CheckNumber(member.number, conference_count, "conference", user.record_number);
      // Conference 3 lands two conference groups past the start of the block. A number listed
      // twice keeps the later value, since put overwrites.
      put(start + f::kWordsPerConference * static_cast<size_t>(member.number - 1) +
              f::kMembershipWord,
          member.value);
    }
    for (const FlagWord& grant : user.grants) {
      CheckNumber(grant.number, area_count, "area", user.record_number);
      // The area words follow all the conference words: with 4 conferences, area 2 is at start + 4
      // * kWordsPerConference + 1.
      put(start + f::kWordsPerConference * conference_count + static_cast<size_t>(grant.number - 1),
          grant.value);
    }
  }
  return words;
}

}  // namespace kav::mkboard
