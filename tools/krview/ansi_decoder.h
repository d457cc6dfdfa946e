// Reads the bytes that reach the caller's terminal and applies them to a
// Screen. Understood: CR, LF, ESC[row;colH, ESC[nA, ESC[K (also 1K and 2K),
// ESC[2J and ESC[...m with 0 (reset), 1 (bold), 5 (blink), 30-37 and 40-47.
// Every other CSI sequence, and every ESC followed by another byte than '[',
// is read and ignored. Every other byte, control bytes included, takes a
// cell: ANSI-BBS terminals show control bytes as glyphs, and list screens
// hold NUL bytes where a name is missing.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "screen.h"

namespace kav::krview {

class AnsiDecoder {
 public:
  explicit AnsiDecoder(Screen& screen) : screen_(screen) {}

  // A sequence cut off at the end of one call goes on with the next.
  void Feed(std::string_view bytes);
  // Drops a half-read escape sequence: the board's macros break one off.
  void Reset() { state_ = State::kGround; }

 private:
  enum class State { kGround, kEscapeByte, kCsi };
  static constexpr int kMaxParameters = 16;
  static constexpr int kMissing = -1;
  // Larger numbers mean nothing on an 80x25 screen; the cap keeps the
  // arithmetic in range whatever digits a file holds.
  static constexpr int kParameterCap = 9999;

  void Ground(std::uint8_t byte);
  void Escape(std::uint8_t byte);
  void Csi(std::uint8_t byte);
  void StartCsi();
  void Dispatch(std::uint8_t final);
  void SelectGraphicRendition();
  // The parameter at index, with missing and 0 both read as 1.
  int CountParameter(int index) const;

  Screen& screen_;
  State state_ = State::kGround;
  std::array<int, kMaxParameters> parameters_{};
  int parameter_count_ = 0;
  bool ignored_ = false;  // private marker or intermediate byte seen
};

}  // namespace kav::krview
