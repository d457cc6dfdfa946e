// Names for the control bytes that expected console and screen texts are
// spelled with, so that ESC "[1m" reads as it is sent.
#pragma once

#define ESC "\x1b"
#define CRLF "\r\n"

namespace kav::test {

inline constexpr char kEsc = '\x1b';

}  // namespace kav::test
