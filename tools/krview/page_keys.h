// The keys at the page prompt. Ctrl-C is read as a key there (the terminal
// is in raw mode), so it is told apart here: it interrupts the run, as the
// interrupt signal would, while q, Q and Ctrl-D only end the paging.
#pragma once

#include <string_view>

namespace kav::krview {

enum class PageAnswer { kNext, kQuit, kInterrupt };

// What the bytes of one read mean: the first key among them that means
// something decides; with none, the next page.
PageAnswer AnswerOf(std::string_view keys);

// Waits for a key on `keyboard`, a terminal in raw mode; the keyboard
// going away (end of input, a read error) quits.
PageAnswer WaitForAnswer(int keyboard);

}  // namespace kav::krview
