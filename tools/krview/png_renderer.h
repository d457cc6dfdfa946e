// Renders an ANSI byte stream (such as PageToAnsi gives) to PNG bytes with
// libansilove, 80 columns wide, in its 8x16 code page 437 font: a page of
// 80x25 cells gives a picture of 640 x 400 pixels. Blink is drawn as plain
// text (no iCE colours), bold as the bright foreground.
#pragma once

#include <string>
#include <string_view>

namespace kav::krview {

// Throws kav::Failure with libansilove's reason when it fails.
std::string RenderPng(std::string_view ansi);

}  // namespace kav::krview
