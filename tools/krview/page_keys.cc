#include "page_keys.h"

#include "host/descriptor.h"

namespace kav::krview {

PageAnswer AnswerOf(std::string_view keys) {
  for (char key : keys) {
    if (key == '\x03') return PageAnswer::kInterrupt;
    if (key == 'q' || key == 'Q' || key == '\x04') return PageAnswer::kQuit;
  }
  return PageAnswer::kNext;
}

PageAnswer WaitForAnswer(int keyboard) {
  // One read takes a whole key, even one that sends several bytes (arrows).
  char keys[64];
  ssize_t got = ReadDescriptor(keyboard, keys, sizeof keys);
  if (got <= 0) return PageAnswer::kQuit;
  return AnswerOf(std::string_view(keys, static_cast<size_t>(got)));
}

}  // namespace kav::krview
