#include "ansi_decoder.h"

#include <algorithm>

namespace krview {

namespace {

constexpr std::uint8_t kEscape = 0x1B;

bool isFinalByte(std::uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }
bool isParameterByte(std::uint8_t byte) { return byte >= 0x30 && byte <= 0x3F; }
bool isIntermediateByte(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x2F; }

}  // namespace

void AnsiDecoder::feed(std::string_view bytes) {
  for (char c : bytes) {
    auto byte = static_cast<std::uint8_t>(c);
    switch (state_) {
      case State::Ground: ground(byte); break;
      case State::Escape: escape(byte); break;
      case State::Csi: csi(byte); break;
    }
  }
}

void AnsiDecoder::ground(std::uint8_t byte) {
  switch (byte) {
    case kEscape: state_ = State::Escape; break;
    case '\r': screen_.carriageReturn(); break;
    case '\n': screen_.lineFeed(); break;
    default: screen_.print(byte); break;
  }
}

void AnsiDecoder::escape(std::uint8_t byte) {
  if (byte == '[') {
    startCsi();
    return;
  }
  state_ = State::Ground;
  // ESC and one printable byte form a two-byte sequence, ignored here; any
  // other byte ends the lone ESC and is read as it is.
  if (byte < 0x20 || byte > 0x7E) ground(byte);
}

void AnsiDecoder::startCsi() {
  state_ = State::Csi;
  parameters_.fill(kMissing);
  parameterCount_ = 1;
  ignored_ = false;
}

void AnsiDecoder::csi(std::uint8_t byte) {
  if (byte >= '0' && byte <= '9') {
    int& value = parameters_[parameterCount_ - 1];
    value = std::min(kParameterCap, (value == kMissing ? 0 : value * 10) + (byte - '0'));
  } else if (byte == ';') {
    // Parameters past the last slot are dropped; the slot is reused.
    if (parameterCount_ < kMaxParameters) ++parameterCount_;
    else parameters_[parameterCount_ - 1] = kMissing;
  } else if (isParameterByte(byte) || isIntermediateByte(byte)) {
    ignored_ = true;  // private sequences (ESC[?25l ...) and ones with intermediates
  } else if (isFinalByte(byte)) {
    state_ = State::Ground;
    if (!ignored_) dispatch(byte);
  } else {
    // A control or high byte cannot be part of a sequence: the sequence is
    // broken off and the byte is read as it is.
    state_ = State::Ground;
    ground(byte);
  }
}

int AnsiDecoder::countParameter(int index) const {
  if (index >= parameterCount_) return 1;
  int value = parameters_[index];
  return value <= 0 ? 1 : value;
}

void AnsiDecoder::dispatch(std::uint8_t final) {
  int first = parameters_[0] == kMissing ? 0 : parameters_[0];
  switch (final) {
    case 'H': screen_.moveTo(countParameter(0), countParameter(1)); break;
    case 'A': screen_.moveUp(countParameter(0)); break;
    case 'K':
      if (parameterCount_ > 1) break;
      if (first == 0) screen_.eraseToEndOfLine();
      else if (first == 1) screen_.eraseToStartOfLine();
      else if (first == 2) screen_.eraseLine();
      break;
    case 'J':
      if (parameterCount_ == 1 && first == 2) screen_.clear();
      break;
    case 'm': selectGraphicRendition(); break;
    default: break;
  }
}

void AnsiDecoder::selectGraphicRendition() {
  Attributes& attributes = screen_.attributes();
  for (int i = 0; i < parameterCount_; ++i) {
    int code = parameters_[i] == kMissing ? 0 : parameters_[i];
    if (code == 0) {
      attributes = Attributes{};
    } else if (code == 1) {
      attributes.bold = true;
    } else if (code == 5) {
      attributes.blink = true;
    } else if (code >= 30 && code <= 37) {
      attributes.foreground = static_cast<std::uint8_t>(code - 30);
    } else if (code >= 40 && code <= 47) {
      attributes.background = static_cast<std::uint8_t>(code - 40);
    }
  }
}

}  // namespace krview
