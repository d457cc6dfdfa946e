// Renders an ANSI byte stream (such as pageToAnsi gives) to PNG bytes with
// libansilove, 80 columns wide, in its 8x16 code page 437 font: a page of
// 80x25 cells gives a picture of 640 x 400 pixels. Blink is drawn as plain
// text (no iCE colours), bold as the bright foreground.
#pragma once

#include <string>
#include <string_view>

namespace krview {

inline constexpr int kCellWidthPixels = 8;
inline constexpr int kCellHeightPixels = 16;

// Throws KrviewError with libansilove's reason when it fails.
std::string renderPng(std::string_view ansi);

}  // namespace krview
