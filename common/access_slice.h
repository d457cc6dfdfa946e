// The caller's block of USERS.SUP: per conference five 16-bit words (the
// second is the membership flag), then one word per file area (the grant
// flag). Only the two consulted flags are kept.
#pragma once

#include <cstdint>
#include <string>

#include "common/board_paths.h"
#include "common/flag_list.h"

namespace kav {

struct UserAccessSlice {
  FlagList membership;  // [k-1]: member of conference k
  FlagList granted;     // [m-1]: granted file area m

  bool Member(uint64_t k) const { return k >= 1 && k <= membership.size() && membership[k - 1]; }
  bool Granted(uint64_t m) const { return m >= 1 && m <= granted.size() && granted[m - 1]; }
};

// Where a user's block lies in USERS.SUP: its first word, counted from 1,
// and the number of words in it.
struct UserBlock {
  double start = 1;
  uint64_t words = 0;
};

// The words in each user's block.
uint64_t UserBlockWords(uint64_t conference_count, uint64_t area_count);

// User `user_record_number`'s block. Its start is computed in double
// precision and rounded to a whole word, so a large user number does not
// land on a neighbour's block; a start below 1 names no block.
UserBlock UserBlockOf(float user_record_number, uint64_t conference_count, uint64_t area_count);

// Reads user `user_record_number`'s block from the host file `path`, which
// is opened read-only and must be there. Words beyond the end of the file
// read as 0; a block that begins beyond it gives no flags and a warning.
// Throws Failure when the block's first word would lie before word 1.
UserAccessSlice LoadUserAccessSlice(const std::string& path, float user_record_number,
                                    uint64_t conference_count, uint64_t area_count);

// The same from BbsDataDir's USERS.SUP; a missing one gives no flags, with
// a warning (board_file_spot.h), and is not created.
UserAccessSlice LoadCallerAccessSlice(const BoardPaths& paths, float user_record_number,
                                      uint64_t conference_count, uint64_t area_count);

}  // namespace kav
