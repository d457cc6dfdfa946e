/*
 * Finds a user's block in a file of equal-sized blocks and reduces it to two flag lists. Both
 * loaders first have BlockOf compute and check the position, then open the file and pass it to
 * ReadSlice, which streams the block through ReadWords and decodes only the words that matter. A
 * block of no words, or one that starts beyond the end of the file, yields lists of full length
 * with no flag set, so callers can index them alike in all cases.
 */
#include "common/access_slice.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/board_file_spot.h"
#include "common/byte_order.h"
#include "common/number_text.h"
#include "common/record_layout.h"
#include "common/warning.h"
#include "host/failure.h"
#include "host/quoted_file_text.h"
#include "host/record_file.h"

namespace kav {

namespace {

// Reads `count` words from word `first` (1-based) in blocks, handing each
// block to `take`: its bytes, the index in the user's block of its first
// word, and its number of words.
template <typename Take>
void ReadWords(const RecordFile& file, uint64_t first, uint64_t count, Take take) {
  constexpr uint64_t kBlockWords = 32 * 1024;
  // Sized to the smaller of a full block and the whole request, and left uninitialised because
  // ReadAt fills the part in use before `take` sees it.
  const auto block =
      std::make_unique_for_overwrite<unsigned char[]>(std::min(kBlockWords, count) * layout::users::kWordLength);
  for (uint64_t done = 0; done < count;) {
    uint64_t n = std::min(kBlockWords, count - done);
    file.ReadAt((first - 1 + done) * layout::users::kWordLength, block.get(), n * layout::users::kWordLength);
    take(block.get(), done, n);
    done += n;
  }
}

// Throws Failure when the block's first word would lie before word 1.
UserBlock BlockOf(const std::string& path, float user_record_number, uint64_t conference_count, uint64_t area_count) {
  // User 0 with 12 words to a block would start at word -11 and is refused. With no words the
  // start is 1 for every user, and nothing is read.
  const UserBlock block = UserBlockOf(user_record_number, conference_count, area_count);
  if (block.words > 0 && block.start < 1) throw Failure("cannot read", path, "invalid record number");
  return block;
}

UserAccessSlice NoFlags(uint64_t conference_count, uint64_t area_count) {
  UserAccessSlice slice;
  slice.membership = FlagList(conference_count);
  slice.granted = FlagList(area_count);
  return slice;
}

UserAccessSlice ReadSlice(const RecordFile& file, const UserBlock& block, float user_record_number,
                          uint64_t conference_count, uint64_t area_count) {
  UserAccessSlice slice = NoFlags(conference_count, area_count);
  // Returning here also keeps the count of users below from dividing by 0.
  if (block.words == 0) return slice;
  const uint64_t size = file.Size();
  // Compared as doubles, before the start is cast to an integer, so a huge user number never
  // reaches that cast. With 24-byte blocks and a file of 48 bytes, user 3 starts at byte 48 and is
  // beyond the end. A block that only begins inside the file is still read.
  if ((block.start - 1) * layout::users::kWordLength >= static_cast<double>(size)) {
    const uint64_t users = size / (block.words * layout::users::kWordLength);
    Warn("the caller's user number " + TrimmedNumber(user_record_number) + " lies beyond the end of USERS.SUP (" +
         QuotedFileText(file.path()) + " holds " + std::to_string(users) + (users == 1 ? " user" : " users") +
         "); the caller has no membership or area flags");
    return slice;
  }
  // Only the flags are decoded: each conference's membership word, then
  // every area's word.
  namespace users = layout::users;
  const uint64_t conference_words = users::kWordsPerConference * conference_count;
  ReadWords(file, static_cast<uint64_t>(block.start), block.words,
            [&](const unsigned char* bytes, uint64_t from, uint64_t n) {
              const uint64_t to = from + n;
              // Stops the membership loop where the area words begin, as one block of the read may
              // hold both kinds.
              const uint64_t conferences_to = std::min(to, conference_words);
              // The first conference whose membership word is at or after `from`, rounded up
              // because a read block may begin in the middle of a conference. With five words each
              // and membership at index 1, from = 32768 gives (32768 - 1 + 4) / 5 = 6554, whose
              // word is 32771; conference index 6553 had its word, 32766, in the block before. The
              // test for small `from` keeps the unsigned subtraction from wrapping.
              uint64_t k =
                  from <= users::kMembershipWord
                      ? 0
                      : (from - users::kMembershipWord + users::kWordsPerConference - 1) / users::kWordsPerConference;
              for (uint64_t w = k * users::kWordsPerConference + users::kMembershipWord; w < conferences_to;
                   w += users::kWordsPerConference, ++k)
                slice.membership.SetIf(k, DecodeUint16(bytes + (w - from) * users::kWordLength) != 0);
              for (uint64_t w = std::max(from, conference_words); w < to; ++w)
                slice.granted.SetIf(w - conference_words, DecodeUint16(bytes + (w - from) * users::kWordLength) != 0);
            });
  return slice;
}

}  // namespace

uint64_t UserBlockWords(uint64_t conference_count, uint64_t area_count) {
  return layout::users::kWordsPerConference * conference_count + area_count;
}

// With 2 conferences and 2 areas a block has 12 words, so user 3 starts at word 2 * 12 + 1 = 25.
// User 2,000,001 starts at word 24,000,001, which a float cannot hold exactly; hence the widening
// before the multiplication.
UserBlock UserBlockOf(float user_record_number, uint64_t conference_count, uint64_t area_count) {
  UserBlock block;
  block.words = UserBlockWords(conference_count, area_count);
  block.start = std::nearbyint((static_cast<double>(user_record_number) - 1) * static_cast<double>(block.words) + 1);
  return block;
}

UserAccessSlice LoadUserAccessSlice(const std::string& path, float user_record_number, uint64_t conference_count,
                                    uint64_t area_count) {
  const UserBlock block = BlockOf(path, user_record_number, conference_count, area_count);
  const RecordFile file(path, kBoardFileMode);
  return ReadSlice(file, block, user_record_number, conference_count, area_count);
}

UserAccessSlice LoadCallerAccessSlice(const BoardPaths& paths, float user_record_number, uint64_t conference_count,
                                      uint64_t area_count) {
  const BoardFileSpot& spot = paths.UsersFile();
  // Checked before the file is looked for, so an invalid user number throws even when the file is
  // missing.
  const UserBlock block = BlockOf(spot.host_path, user_record_number, conference_count, area_count);
  if (!BoardFileToRead(spot)) return NoFlags(conference_count, area_count);
  const RecordFile file(spot.host_path, kBoardFileMode);
  return ReadSlice(file, block, user_record_number, conference_count, area_count);
}

}  // namespace kav
