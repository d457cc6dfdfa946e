/*
 * Reads text items, numbers and raw lines from a byte stream. Bytes pass through Peek, which drops
 * NULs and remembers the end, and through Get, which also tracks lines. The item reads skip
 * leading blanks, gather bytes through Hold, where the length limit applies, and consume the
 * separator, so that the next read starts at the next item.
 */
#include "common/item_reader.h"

#include "common/number_text.h"

namespace kav {

namespace {
constexpr int kCr = 13, kLf = 10, kCtrlZ = 26, kBlank = 32, kTab = 9, kQuote = 34, kComma = 44;
}  // namespace

Failure LongLineFailure(const std::string& path, int line) {
  return Failure("cannot read", path, "line " + std::to_string(line) + " is longer than 1 MiB");
}

size_t LineEndLength(std::string_view bytes, size_t at) {
  if (at >= bytes.size() || (bytes[at] != kCr && bytes[at] != kLf)) return 0;
  const char pair = bytes[at] == kCr ? kLf : kCr;
  return at + 1 < bytes.size() && bytes[at + 1] == pair ? 2 : 1;
}

int ItemReader::Peek() {
  for (;;) {
    if (ended_) return TextInput::kEnd;
    int c = in_.Peek();
    if (c == 0) {
      in_.Get();
      continue;
    }
    if (c == kCtrlZ || c == TextInput::kEnd) {
      // The byte that ended the input is not consumed; the flag makes each later call report the
      // end again.
      ended_ = true;
      return TextInput::kEnd;
    }
    return c;
  }
}

int ItemReader::Get() {
  int c = Peek();
  if (c == TextInput::kEnd) return c;
  in_.Get();
  if (c == kCr || c == kLf) {
    // In CR LF CR LF the first CR counts a line and the LF only completes it, clearing pair_, so
    // the next CR counts again: line_ rises by 2, not 4.
    if (c == pair_) {
      pair_ = 0;  // the second byte of CR LF or LF CR
    } else {
      ++line_;
      pair_ = c == kCr ? kLf : kCr;
    }
    line_length_ = 0;
  } else {
    pair_ = 0;
    // A line longer than the limit fails whatever it holds, blanks too,
    // where a cut could change a setting.
    if (++line_length_ > kLongestHeldText && long_text_ == LongText::kFails) throw LongLineFailure(in_.path(), line_);
  }
  return c;
}

bool ItemReader::AtEnd() {
  while (Peek() == kBlank) Get();
  return Peek() == TextInput::kEnd;
}

void ItemReader::StartItem() {
  if (AtEnd()) throw Failure("cannot read", in_.path(), "Input past end of file");
  item_line_ = line_;
}

void ItemReader::ConsumeLineEnd() {
  // After CR CR the second CR is not the awaited LF, so it stays unread as the end of an empty
  // line.
  if (pair_ != 0 && Peek() == pair_) Get();
}

void ItemReader::ConsumeSeparator() {
  while (Peek() == kBlank) Get();
  int c = Peek();
  if (c == kComma) {
    Get();
  } else if (c == kCr || c == kLf) {
    Get();
    ConsumeLineEnd();
  }
}

void ItemReader::Overflow() {
  // Under kCut this returns and Hold drops the byte, but the caller reads on to the item's end, so
  // the next item is not misplaced.
  if (long_text_ == LongText::kFails) throw LongLineFailure(in_.path(), item_line_);
}

void ItemReader::Hold(std::string& text, int c) {
  if (text.size() < kLongestHeldText) {
    text += static_cast<char>(c);
  } else {
    Overflow();
  }
}

std::string ItemReader::Collect(bool blank_ends) {
  std::string text;
  for (;;) {
    int c = Get();
    if (c == TextInput::kEnd || c == kComma) break;
    if (c == kCr || c == kLf) {
      ConsumeLineEnd();
      break;
    }
    if (blank_ends && c == kBlank) {
      // In "12 ,5" the blank ends 12 and the comma is consumed here; left unread, it would make
      // the next item an empty one.
      ConsumeSeparator();
      break;
    }
    if (text.empty() && (c == kTab || c == kBlank)) continue;
    Hold(text, c);
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string ItemReader::ReadText() {
  StartItem();
  if (Peek() != kQuote) return Collect(false);
  Get();
  std::string text;
  for (int c = Get(); c != TextInput::kEnd && c != kQuote; c = Get()) Hold(text, c);
  ConsumeSeparator();
  return text;
}

float ItemReader::ReadNumber() {
  StartItem();
  return ReadItemNumber(Collect(true));
}

bool ItemReader::ReadRawLine(std::string& line) {
  line.clear();
  if (Peek() == TextInput::kEnd) return false;
  item_line_ = line_;
  for (int c = Get(); c != TextInput::kEnd; c = Get()) {
    if (c == kCr || c == kLf) {
      ConsumeLineEnd();
      break;
    }
    Hold(line, c);
  }
  return true;
}

}  // namespace kav
