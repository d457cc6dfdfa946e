// A byte sink that keeps everything written to it, for reading back what a
// console or a list writer produced.
#pragma once

#include <string>
#include <string_view>

#include "host/output_file.h"

namespace kav::test {

class StringSink final : public ByteSink {
 public:
  void Write(std::string_view bytes) override { bytes_.append(bytes); }
  const std::string& bytes() const { return bytes_; }
  void Clear() { bytes_.clear(); }

 private:
  std::string bytes_;
};

}  // namespace kav::test
