// The progress line every pass shows on the console, rewritten in place for
// each record: a fixed text in blue at its place, then the record number in
// the console's printed form and one more blank in cyan, and a line end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "host/console.h"

namespace kav {

struct ProgressLine {
  int row;
  int column;
  std::string_view text;
};

// Shows the line for record `n`, through the console's buffer.
void ShowProgress(Console& console, const ProgressLine& line, uint64_t n);

// The progress lines of one pass that shows a line for every record in
// turn, with the bytes ShowProgress writes. The line's fixed bytes (its
// place, colours and text) are formed once; the number is counted up in
// place from one record to the next; the lines are gathered into blocks
// of about kBlockSize bytes handed to the console at once. A pass hands on
// the rest with HandOn() before the console shows anything else; a
// failure passing through hands it on all the same.
class ProgressEcho {
 public:
  static constexpr size_t kBlockSize = 64 * 1024;

  ProgressEcho(Console& console, const ProgressLine& line);
  ~ProgressEcho();
  ProgressEcho(const ProgressEcho&) = delete;
  ProgressEcho& operator=(const ProgressEcho&) = delete;

  // The line for record `n`: a few instructions when `n` follows the last
  // one shown.
  void Show(uint64_t n) {
    if (discarded_) return;
    if (n == next_) {
      CountUp();
    } else {
      Restart(n);
    }
    // The line is kept padded to whole 64 bytes, so the usual one goes
    // into the block in one fixed-size copy with no call; what lies past
    // its end is written over by the next line.
    char* at = block_.get() + used_;
    if (padded_ == 64) {
      std::memcpy(at, line_.data(), 64);
    } else if (padded_ == 128) {
      std::memcpy(at, line_.data(), 128);
    } else {
      std::memcpy(at, line_.data(), padded_);
    }
    used_ += line_size_;
    if (used_ > kBlockSize) HandOn();
  }

  // Hands the gathered lines to the console.
  void HandOn();

 private:
  // Adds one to the number in line_; a carry out of its first digit makes
  // it one digit longer.
  void CountUp() {
    ++next_;
    for (size_t at = digits_end_; at-- > digits_at_;) {
      if (line_[at] != '9') {
        ++line_[at];
        return;
      }
      line_[at] = '0';
    }
    Restart(next_ - 1);
  }
  // Forms the line for `n` anew, with ShowProgress.
  void Restart(uint64_t n);

  Console& console_;
  const bool discarded_;  // the console throws its output away
  ProgressLine line_template_;
  std::string line_;        // the line for the last record shown, then blanks to padded_ bytes
  size_t line_size_ = 0;    // its length without them
  size_t padded_ = 0;       // a multiple of 64
  size_t digits_at_ = 0;    // line_[digits_at_, digits_end_) hold its number
  size_t digits_end_ = 0;
  uint64_t next_ = 0;       // the record after the one line_ is for
  std::unique_ptr<char[]> block_;  // block_room_ bytes, of which used_ hold lines
  size_t block_room_ = 0;
  size_t used_ = 0;
};

}  // namespace kav
