// The keyboard: standard input. Keys are bytes. On a terminal a key is read
// in raw mode without echo (the interrupt keys keep their meaning); the
// terminal is restored after each read and on every way out, signals
// included. Otherwise every byte of input is one key and at the end of
// input no key comes. A process that is not in its terminal's foreground
// process group (a background job) changes no terminal mode and reads
// nothing: no key comes to it, and a timed wait lasts its whole time.
#pragma once

#include <optional>

namespace kav {

class KeySource {
 public:
  virtual ~KeySource() = default;
  // A key that is already there, without waiting.
  virtual std::optional<int> ReadPending() = 0;
  // Waits for a key; nullopt when none can come (end of input).
  virtual std::optional<int> WaitKey() = 0;
  // Waits up to `milliseconds` for a key; true when one came early. When no
  // key can come, the whole time is still waited.
  virtual bool WaitKeyFor(int milliseconds) = 0;
};

// Standard input, in the mode its kind calls for.
class StdKeyboard final : public KeySource {
 public:
  StdKeyboard();
  std::optional<int> ReadPending() override;
  std::optional<int> WaitKey() override;
  bool WaitKeyFor(int milliseconds) override;

 private:
  std::optional<int> ReadOne(int timeout_ms);  // -1 waits for ever
  bool terminal_;
  bool ended_ = false;
};

}  // namespace kav
