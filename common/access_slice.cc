#include "common/access_slice.h"

#include <cmath>

#include "common/byte_order.h"
#include "common/record_layout.h"
#include "host/failure.h"
#include "host/record_file.h"

namespace kav {

namespace {

// Reads `count` words from word `first` (1-based) in blocks, handing each
// word's value to `take` in order.
template <typename Take>
void ReadWords(const RecordFile& file, uint64_t first, uint64_t count, Take take) {
  constexpr uint64_t kBlockWords = 32 * 1024;
  std::vector<unsigned char> block(kBlockWords * layout::users::kWordLength);
  for (uint64_t done = 0; done < count;) {
    uint64_t n = std::min(kBlockWords, count - done);
    file.ReadAt((first - 1 + done) * layout::users::kWordLength, block.data(),
                n * layout::users::kWordLength);
    for (uint64_t i = 0; i < n; ++i) take(DecodeUint16(&block[i * layout::users::kWordLength]));
    done += n;
  }
}

}  // namespace

UserAccessSlice LoadUserAccessSlice(const std::string& path, float user_record_number,
                                    uint64_t conference_count, uint64_t area_count) {
  const uint64_t words = layout::users::kWordsPerConference * conference_count + area_count;
  // Computed in double precision and rounded to a whole word number, so a
  // large user number does not land on a neighbour's block.
  double start = std::nearbyint((static_cast<double>(user_record_number) - 1) * static_cast<double>(words) + 1);
  if (words > 0 && start < 1) throw Failure("cannot read", path, "invalid record number");
  RecordFile file(path, RecordFile::Mode::kRead);
  UserAccessSlice slice;
  slice.membership.assign(conference_count, false);
  slice.granted.assign(area_count, false);
  if (words == 0 || (start - 1) * layout::users::kWordLength >= static_cast<double>(file.Size())) return slice;
  uint64_t index = 0;
  ReadWords(file, static_cast<uint64_t>(start), words, [&](uint16_t word) {
    uint64_t conference_words = layout::users::kWordsPerConference * conference_count;
    if (index < conference_words) {
      if (index % layout::users::kWordsPerConference == layout::users::kMembershipWord)
        slice.membership[index / layout::users::kWordsPerConference] = word != 0;
    } else {
      slice.granted[index - conference_words] = word != 0;
    }
    ++index;
  });
  return slice;
}

}  // namespace kav
