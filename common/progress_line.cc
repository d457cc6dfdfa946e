#include "common/progress_line.h"

#include "common/decimal_digits.h"

#include <cstring>

namespace kav {

void ShowProgress(Console& console, const ProgressLine& line, uint64_t n) {
  constexpr int kBlue = 1, kCyan = 3;
  // The number in the console's printed form (a blank for its sign, the
  // digits, a blank), one more blank and the line end.
  char text[160];
  const bool whole = console.mode() == ConsoleMode::kPlain && line.text.size() <= sizeof text - 32;
  char* at = text;
  if (whole) {
    // Not a terminal: no moves and no colours, so the line is the text and
    // the number, formatted in place and handed on in one piece.
    std::memcpy(at, line.text.data(), line.text.size());
    at += line.text.size();
  } else {
    console.MoveTo(line.row, line.column);
    console.SetColor(kBlue);
    console.Print(line.text);
    console.SetColor(kCyan);
  }
  *at++ = ' ';
  at = PutDecimal(at, n);
  *at++ = ' ';
  *at++ = ' ';
  *at++ = '\n';
  console.Print(std::string_view(text, static_cast<size_t>(at - text)));
}

namespace {

// The bytes a console writes, kept in a string.
class TextSink final : public ByteSink {
 public:
  explicit TextSink(std::string& text) : text_(text) {}
  void Write(std::string_view bytes) override { text_.append(bytes); }

 private:
  std::string& text_;
};

// The blanks and line end after the number.
constexpr size_t kTailLength = 3;

}  // namespace

ProgressEcho::ProgressEcho(Console& console, const ProgressLine& line)
    : console_(console), discarded_(console.discards_output()), line_template_(line) {}

void ProgressEcho::Restart(uint64_t n) {
  line_.clear();
  TextSink sink(line_);
  Console text(sink, console_.mode());
  ShowProgress(text, line_template_, n);
  line_size_ = line_.size();
  padded_ = (line_size_ + 63) / 64 * 64;
  line_.resize(padded_, ' ');
  digits_end_ = line_size_ - kTailLength;
  digits_at_ = digits_end_ - static_cast<size_t>(DecimalLength(n));
  next_ = n + 1;
  // Room past a full block for one more padded line.
  if (!block_ || padded_ > block_room_ - kBlockSize) {
    HandOn();
    block_room_ = kBlockSize + 2 * padded_;
    block_ = std::make_unique_for_overwrite<char[]>(block_room_);
  }
}

void ProgressEcho::HandOn() {
  if (used_ == 0) return;
  const size_t length = used_;
  used_ = 0;
  console_.Print(std::string_view(block_.get(), length));
}

// Only a failure leaves lines behind; they go out before the failure is
// reported. A second failure while doing so is dropped, so that the first
// one, the cause, is the one reported.
ProgressEcho::~ProgressEcho() {
  try {
    HandOn();
  } catch (...) {
  }
}

}  // namespace kav
