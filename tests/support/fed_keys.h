// A key source fed from two strings, for the tests of the question and the
// pause: keys typed ahead are pending at once; the later keys come only when
// the program waits. Each timed wait's length is recorded, and `on_wait`
// (when set) runs as any wait begins, so a test can see what the program had
// shown by then. A timed wait never sleeps.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/keyboard.h"

namespace kav::test {

class FedKeys final : public KeySource {
 public:
  explicit FedKeys(const std::string& typed_ahead = "", const std::string& later = "")
      : pending_(typed_ahead.begin(), typed_ahead.end()), later_(later.begin(), later.end()) {}

  std::optional<int> ReadPending() override { return Take(pending_); }
  std::optional<int> WaitKey() override {
    if (on_wait) on_wait();
    if (auto key = Take(pending_)) return key;
    return Take(later_);
  }
  bool WaitKeyFor(int milliseconds) override {
    waits.push_back(milliseconds);
    return WaitKey().has_value();
  }

  std::vector<int> waits;  // milliseconds asked of each WaitKeyFor
  std::function<void()> on_wait;

 private:
  static std::optional<int> Take(std::deque<unsigned char>& keys) {
    if (keys.empty()) return std::nullopt;
    const int key = keys.front();
    keys.pop_front();
    return key;
  }
  std::deque<unsigned char> pending_, later_;
};

}  // namespace kav::test
