// A byte sink that keeps everything written to it and the size of its
// largest single write, for showing that a writer streams its output rather
// than building it whole.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/output_file.h"

namespace kav::test {

class LargestWrite final : public ByteSink {
 public:
  void Write(std::string_view bytes) override {
    total += bytes.size();
    largest = std::max(largest, bytes.size());
    whole.append(bytes);
  }
  std::size_t total = 0, largest = 0;
  std::string whole;
};

}  // namespace kav::test
