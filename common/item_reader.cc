#include "common/item_reader.h"

#include "common/number_text.h"
#include "host/failure.h"

namespace kav {

namespace {
constexpr int kCr = 13, kLf = 10, kCtrlZ = 26, kBlank = 32, kTab = 9, kQuote = 34, kComma = 44;
}  // namespace

int ItemReader::Peek() {
  for (;;) {
    if (ended_) return TextInput::kEnd;
    int c = in_.Peek();
    if (c == 0) {
      in_.Get();
      continue;
    }
    if (c == kCtrlZ || c == TextInput::kEnd) {
      ended_ = true;
      return TextInput::kEnd;
    }
    return c;
  }
}

int ItemReader::Get() {
  int c = Peek();
  if (c != TextInput::kEnd) in_.Get();
  return c;
}

bool ItemReader::AtEnd() {
  while (Peek() == kBlank) Get();
  return Peek() == TextInput::kEnd;
}

void ItemReader::StartItem() {
  if (AtEnd()) throw Failure("cannot read", in_.path(), "Input past end of file");
}

void ItemReader::ConsumeSeparator() {
  while (Peek() == kBlank) Get();
  int c = Peek();
  if (c == kComma) {
    Get();
  } else if (c == kCr) {
    Get();
    if (Peek() == kLf) Get();
  }
}

std::string ItemReader::Collect(bool blank_ends) {
  std::string text;
  for (;;) {
    int c = Get();
    if (c == TextInput::kEnd || c == kComma) break;
    if (c == kCr) {
      if (Peek() == kLf) Get();
      break;
    }
    if (c == kLf) {
      if (Peek() == kCr) Get();
      continue;
    }
    if (blank_ends && c == kBlank) {
      ConsumeSeparator();
      break;
    }
    if (text.empty() && (c == kTab || c == kBlank)) continue;
    if (text.size() < kLongestHeldText) text += static_cast<char>(c);
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string ItemReader::ReadText() {
  StartItem();
  if (Peek() != kQuote) return Collect(false);
  Get();
  std::string text;
  for (int c = Get(); c != TextInput::kEnd && c != kQuote; c = Get())
    if (text.size() < kLongestHeldText) text += static_cast<char>(c);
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
  for (int c = Get(); c != TextInput::kEnd && c != kLf; c = Get())
    if (c != kCr && line.size() < kLongestHeldText) line += static_cast<char>(c);
  return true;
}

}  // namespace kav
