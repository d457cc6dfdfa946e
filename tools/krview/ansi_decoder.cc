#include "ansi_decoder.h"

#include <algorithm>

namespace kav::krview {

namespace {

constexpr std::uint8_t kEscapeByte = 0x1B;

bool IsFinalByte(std::uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }
bool IsParameterByte(std::uint8_t byte) { return byte >= 0x30 && byte <= 0x3F; }
bool IsIntermediateByte(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x2F; }

}  // namespace

void AnsiDecoder::Feed(std::string_view bytes) {
  for (char c : bytes) {
    auto byte = static_cast<std::uint8_t>(c);
    switch (state_) {
      case State::kGround: Ground(byte); break;
      case State::kEscapeByte: Escape(byte); break;
      case State::kCsi: Csi(byte); break;
    }
  }
}

void AnsiDecoder::Ground(std::uint8_t byte) {
  switch (byte) {
    case kEscapeByte: state_ = State::kEscapeByte; break;
    case '\r': screen_.CarriageReturn(); break;
    case '\n': screen_.LineFeed(); break;
    default: screen_.Print(byte); break;
  }
}

void AnsiDecoder::Escape(std::uint8_t byte) {
  if (byte == '[') {
    StartCsi();
    return;
  }
  state_ = State::kGround;
  // ESC and one printable byte form a two-byte sequence, ignored here; any
  // other byte ends the lone ESC and is read as it is.
  if (byte < 0x20 || byte > 0x7E) Ground(byte);
}

void AnsiDecoder::StartCsi() {
  state_ = State::kCsi;
  parameters_.fill(kMissing);
  parameter_count_ = 1;
  ignored_ = false;
}

void AnsiDecoder::Csi(std::uint8_t byte) {
  if (byte >= '0' && byte <= '9') {
    int& value = parameters_[parameter_count_ - 1];
    value = std::min(kParameterCap, (value == kMissing ? 0 : value * 10) + (byte - '0'));
  } else if (byte == ';') {
    // Parameters past the last slot are dropped; the slot is reused.
    if (parameter_count_ < kMaxParameters) ++parameter_count_;
    else parameters_[parameter_count_ - 1] = kMissing;
  } else if (IsParameterByte(byte) || IsIntermediateByte(byte)) {
    ignored_ = true;  // private sequences (ESC[?25l ...) and ones with intermediates
  } else if (IsFinalByte(byte)) {
    state_ = State::kGround;
    if (!ignored_) Dispatch(byte);
  } else {
    // A control or high byte cannot be part of a sequence: the sequence is
    // broken off and the byte is read as it is.
    state_ = State::kGround;
    Ground(byte);
  }
}

int AnsiDecoder::CountParameter(int index) const {
  if (index >= parameter_count_) return 1;
  int value = parameters_[index];
  return value <= 0 ? 1 : value;
}

void AnsiDecoder::Dispatch(std::uint8_t final) {
  int first = parameters_[0] == kMissing ? 0 : parameters_[0];
  switch (final) {
    case 'H': screen_.MoveTo(CountParameter(0), CountParameter(1)); break;
    case 'A': screen_.MoveUp(CountParameter(0)); break;
    case 'K':
      if (parameter_count_ > 1) break;
      if (first == 0) screen_.EraseToEndOfLine();
      else if (first == 1) screen_.EraseToStartOfLine();
      else if (first == 2) screen_.EraseLine();
      break;
    case 'J':
      if (parameter_count_ == 1 && first == 2) screen_.Clear();
      break;
    case 'm': SelectGraphicRendition(); break;
    default: break;
  }
}

void AnsiDecoder::SelectGraphicRendition() {
  Attributes& attributes = screen_.attributes();
  for (int i = 0; i < parameter_count_; ++i) {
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

}  // namespace kav::krview
