// The fixed escape sequences of the list screens as compile-time pieces:
// each is its bytes in a constant array, so a row appends them with one
// copy and nothing is built while the lists are written.
#pragma once

#include <cstddef>
#include <string_view>

namespace kav::screen {

// A fixed byte sequence of N bytes, made at compile time.
template <size_t N>
struct Piece {
  char bytes[N];
  constexpr std::string_view view() const { return {bytes, N}; }
  constexpr operator std::string_view() const { return view(); }
};

// ESC[ followed by `text` (a string literal).
template <size_t N>
consteval Piece<N + 1> EscapePiece(const char (&text)[N]) {
  Piece<N + 1> piece{};
  piece.bytes[0] = '\x1b';
  piece.bytes[1] = '[';
  for (size_t i = 0; i + 1 < N; ++i) piece.bytes[i + 2] = text[i];
  return piece;
}

// The colour pair (foreground f, background b), both 0-7: ESC[3f;4bm.
constexpr Piece<8> ColourPiece(int foreground, int background) {
  return {{'\x1b', '[', '3', static_cast<char>('0' + foreground), ';', '4', static_cast<char>('0' + background),
           'm'}};
}

inline constexpr auto kResetPiece = EscapePiece("0m");
inline constexpr auto kBoldPiece = EscapePiece("1m");
inline constexpr auto kBlinkPiece = EscapePiece("5m");
inline constexpr auto kUpThreePiece = EscapePiece("3A");
inline constexpr auto kEraseLinePiece = EscapePiece("K");

template <int Foreground, int Background>
inline constexpr Piece<8> kColour = ColourPiece(Foreground, Background);

inline constexpr std::string_view kCrLfPiece = "\r\n";

}  // namespace kav::screen
